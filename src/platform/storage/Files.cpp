#include "platform/storage/Files.h"

#include <array>
#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Orvex {

std::optional<QByteArray> ReadFile(const QString& aPath) {
    if (!QFileInfo(aPath).isFile())
        return std::nullopt;
    QFile file(aPath);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() == QFile::NoError)
        return bytes;
    qWarning().noquote() << "Cannot read" << aPath + ":" << file.errorString();
    return std::nullopt;
}

std::optional<QByteArray> ReadResource(const QString& aName) {
    return ReadFile(":/" + aName);
}

bool WriteFile(const QString& aPath, const QByteArray& aBytes, QString* aError) {
    QDir().mkpath(QFileInfo(aPath).absolutePath());
    QSaveFile file(aPath);
    // Qt commits a file whose last buffered bytes could not be written, as on a full disk: flushing first finds out.
    if (file.open(QIODevice::WriteOnly) && file.write(aBytes) == aBytes.size() && file.flush() && file.commit())
        return true;
    qWarning().noquote() << "Cannot write" << aPath + ":" << file.errorString();
    if (aError)
        *aError = file.errorString();
    return false;
}

bool IsNoRoomError(const QString& aReason) {
    // Qt gives the system's own text, whatever its kind of error.
    return std::ranges::any_of(std::array{ENOSPC, EDQUOT, EFBIG},
                               [&](int aCode) { return aReason == qt_error_string(aCode); });
}

bool IsPlainFileName(const QString& aName) {
    const auto isBarred = [](QChar aCharacter) { return aCharacter == '/' || aCharacter == '\\' || aCharacter < ' '; };
    return aName.count('.') != aName.size() && aName.toUtf8().size() <= MAX_FILE_NAME_BYTES &&
           std::ranges::none_of(aName, isBarred);
}

QString JoinPath(const QString& aRoot, const QString& aRest) {
    return (aRoot.endsWith('/') ? aRoot : aRoot + '/') + (aRest.startsWith('/') ? aRest.mid(1) : aRest);
}

} // namespace Orvex
