#pragma once

#include <QString>

/// The user's choices, kept between runs. Every change is on disk when its call returns, so there is nothing to save.
namespace Orvex::StoredSettings {

/// How often the application has been started, as a decimal text.
inline constexpr char LAUNCH_COUNT[] = "LaunchCount";

bool HasKey(const QString& aKey);
QString GetString(const QString& aKey, const QString& aDefault = {});
/// The default also stands in for a value that is no whole number.
int GetInt(const QString& aKey, int aDefault = 0);

void SetString(const QString& aKey, const QString& aValue);
void SetInt(const QString& aKey, int aValue);
void DeleteKey(const QString& aKey);

/// Adds one to LAUNCH_COUNT; an application calls it once, as it starts.
void CountLaunch();

} // namespace Orvex::StoredSettings
