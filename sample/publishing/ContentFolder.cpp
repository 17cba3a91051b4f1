/*
 * Reads and writes files below one root folder and turns a failed read or write into an exception
 * that names the file. Documents go through Write, while pictures get their folder from Prepare
 * and are saved by Qt.
 */
#include "sample/publishing/ContentFolder.h"

#include "platform/storage/Files.h"

namespace Orvex::Sample {
namespace {

constexpr int JPEG_QUALITY = 92;

std::runtime_error Cannot(const char* aVerb, const QString& aFile) {
    return std::runtime_error(QString("Cannot %1 %2").arg(aVerb, aFile).toStdString());
}

} // namespace

QString ContentFolder::Prepare(const QString& aPath) const {
    const QFileInfo file(_Root.absoluteFilePath(aPath));
    // The result is not checked here; for a picture, a folder that could not be made shows when
    // the save fails.
    _Root.mkpath(file.path());
    return file.filePath();
}

QByteArray ContentFolder::Read(const QString& aPath) const {
    auto content = ReadFile(_Root.filePath(aPath));
    if (!content)
        throw Cannot("read", _Root.filePath(aPath));
    return std::move(*content);
}

void ContentFolder::Write(const QString& aPath, const QByteArray& aContent) const {
    if (!WriteFile(_Root.filePath(aPath), aContent))
        throw Cannot("write", _Root.filePath(aPath));
}

void ContentFolder::WriteDocument(const QString& aPath, const Json& aDocument) const {
    Write(aPath, QByteArray::fromStdString(aDocument.dump(2)) + '\n');
}

void ContentFolder::WritePicture(const QString& aPath, const QImage& aPicture) const {
    const QString file = Prepare(aPath);
    // With no format given, Qt goes by the file's extension. Only a path ending in exactly ".jpg"
    // gets the fixed quality; -1 leaves it to Qt's default.
    if (!aPicture.save(file, nullptr, aPath.endsWith(".jpg") ? JPEG_QUALITY : -1))
        throw Cannot("write", file);
}

} // namespace Orvex::Sample
