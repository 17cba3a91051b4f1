/*
 * Hands a picture file to the mail program, the Pictures folder or the default program. The result
 * of each hand-over goes through Report, which logs a failure and returns the result unchanged.
 */
#include "platform/device/Sharing.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include "platform/device/Desktop.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Orvex::Sharing {
namespace {

bool Report(bool aSucceeded, const char* aTarget) {
    if (!aSucceeded)
        qWarning() << "Cannot hand the picture to" << aTarget;
    return aSucceeded;
}

QString NewPhotoPath() {
    // The name is exact to the second, so a second picture within the same second gets " (2)" and
    // a third " (3)".
    const QString stem =
        JoinPath(Folders::Pictures(), "Orvex " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss"));
    QString path = stem + ".jpg";
    for (int copy = 2; QFile::exists(path); ++copy)
        path = stem + QString(" (%1).jpg").arg(copy);
    return path;
}

} // namespace

bool SendByMail(const QString& aPicturePath, const QString& aSubject, const QString& aBody) {
    QStringList arguments{"--utf8", "--attach", aPicturePath};
    // xdg-email takes an empty value for a missing one and gives up.
    if (!aSubject.isEmpty())
        arguments << "--subject" << aSubject;
    if (!aBody.isEmpty())
        arguments << "--body" << aBody;
    return Report(Desktop::Current().Launch("xdg-email", arguments), "the mail program");
}

bool AddToPhotoLibrary(const QString& aPicturePath) {
    const std::optional<QByteArray> picture = ReadFile(aPicturePath);
    // If the read fails, no name is chosen and nothing is written.
    return Report(picture && WriteFile(NewPhotoPath(), *picture), "the photo library");
}

bool SendToDefaultProgram(const QString& aPicturePath, const QString& aText) {
    if (!Report(Desktop::Current().Open(QUrl::fromLocalFile(aPicturePath)), "another program"))
        return false;
    // Reached only after the picture was taken, so a failure leaves the user's clipboard as it
    // was.
    if (!aText.isEmpty())
        QGuiApplication::clipboard()->setText(aText);
    return true;
}

} // namespace Orvex::Sharing
