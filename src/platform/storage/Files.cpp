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

namespace {

/// The system cuts a write short where the disk fills up, and Qt reports that as a success of fewer bytes: only writing
/// the rest meets the error, and with it the reason.
bool WriteAll(QSaveFile& aFile, const QByteArray& aBytes) {
    for (qint64 written = 0; written < aBytes.size();) {
        const qint64 step = aFile.write(aBytes.constData() + written, aBytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

} // namespace

bool WriteFile(const QString& aPath, const QByteArray& aBytes, QString* aError) {
    QDir().mkpath(QFileInfo(aPath).absolutePath());
    QSaveFile file(aPath);
    // Unbuffered, every byte is written before the commit, and the one that finds no room says why.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, aBytes) && file.commit())
        return true;
    qWarning().noquote() << "Cannot write" << aPath + ":" << file.errorString();
    if (aError)
        *aError = file.errorString();
    return false;
}

bool IsNoRoomError(const QString& aReason) {
    // Qt's kinds of error do not tell these apart: it gives ResourceError for ENOSPC alone (and for running out of file
    // handles), and the WriteError of any failed write for EDQUOT and EFBIG. The system's own text does.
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
