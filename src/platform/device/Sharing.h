#pragma once

#include <QString>

/// The desktop's share targets. Each takes a JPEG file and answers whether it was handed over; a failure is logged.
/// A desktop has no social apps to aim at: those shares go to the default program.
namespace Orvex::Sharing {

/// Starts a message in the mail program with the picture attached.
bool SendByMail(const QString& aPicturePath, const QString& aSubject, const QString& aBody);

/// Copies the picture into the Pictures folder under a new name.
bool AddToPhotoLibrary(const QString& aPicturePath);

/// Opens the picture in the user's program for pictures. A text that goes with it is put on the clipboard.
bool SendToDefaultProgram(const QString& aPicturePath, const QString& aText);

} // namespace Orvex::Sharing
