/*
 * Reads files below a given folder and maps file extensions to media types.
 */
#include "sample/host/FolderFiles.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace Orvex::Sample {

std::optional<QByteArray> ReadInside(const QString& aFolder, const QString& aFile) {
    if (aFile.contains(QChar::Null))
        return std::nullopt;
    const QString folder = QFileInfo(aFolder).canonicalFilePath();
    // The two parts are simply joined, so the separator must come from one of them.
    const QFileInfo wanted(aFolder + aFile);
    QFile file(wanted.canonicalFilePath());
    // The slash keeps a sibling such as "www-old" from passing for "www". A missing folder has an
    // empty canonical path and is turned down.
    if (folder.isEmpty() || !wanted.isFile() || !file.fileName().startsWith(folder + '/') ||
        !file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::string ContentType(const QString& aFile) {
    static const std::map<QString, std::string> TYPES = {{"json", JSON_TYPE},
                                                         {"png", "image/png"},
                                                         {"jpg", "image/jpeg"},
                                                         {"mp4", "video/mp4"},
                                                         {"html", "text/html; charset=utf-8"},
                                                         {"glb", "model/gltf-binary"}};
    // Only the part after the last dot counts, in any case: "A.PNG" is "image/png".
    const auto type = TYPES.find(QFileInfo(aFile).suffix().toLower());
    return type == TYPES.end() ? "application/octet-stream" : type->second;
}

} // namespace Orvex::Sample
