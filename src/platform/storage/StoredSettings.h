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

/// A change that cannot be written, as on a full disk, is logged and answers false; the old value then stays, on disk
/// and for this process.
bool SetString(const QString& aKey, const QString& aValue);
bool SetInt(const QString& aKey, int aValue);
bool DeleteKey(const QString& aKey);

/// Removes what a save cut short has left beside the settings; one that another process is making is left alone.
void RemoveLeftovers();

/// Removes the leftovers and adds one to LAUNCH_COUNT; an application calls it once, as it starts.
void CountLaunch();

} // namespace Orvex::StoredSettings
