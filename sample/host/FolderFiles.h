#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// Reading the files that a stand-in service serves from a folder of its own.
namespace Orvex::Sample {

inline constexpr char JSON_TYPE[] = "application/json";

/// The file's content, provided that it lies inside the folder once ".." and links are resolved.
std::optional<QByteArray> ReadInside(const QString& aFolder, const QString& aFile);

/// The media type that the file's extension stands for.
std::string ContentType(const QString& aFile);

} // namespace Orvex::Sample
