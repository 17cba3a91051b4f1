#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// Whole files. All of this may be used from any thread.
namespace Orvex {

/// Leaves room, within the file system's 255 bytes, for the suffix that a file carries while it is being written.
inline constexpr int MAX_FILE_NAME_BYTES = 240;

/// None when the file is missing or cannot be read.
std::optional<QByteArray> ReadFile(const QString& aPath);
/// A file packed into the application, by its path from the root of the resources ("Data/1/media/index.JSON").
std::optional<QByteArray> ReadResource(const QString& aName);

/// Makes the folder and replaces the file in one step: whenever the process dies, the old file or the new one is
/// there, never a part. A failure is logged, and its reason put into aError.
bool WriteFile(const QString& aPath, const QByteArray& aBytes, QString* aError = nullptr);

/// Whether a reason that WriteFile gave means that the disk is full, or that this process may not use more of it.
bool IsNoRoomError(const QString& aReason);

/// Whether the text names one entry of a folder: not empty, not dots, not too long, no separator or control character.
bool IsPlainFileName(const QString& aName);

/// Joins the two with exactly one "/". Serves addresses as well as paths.
QString JoinPath(const QString& aRoot, const QString& aRest);

} // namespace Orvex
