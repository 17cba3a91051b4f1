#pragma once

#include "platform/storage/Json.h"

#include <QDir>
#include <QImage>

namespace Orvex::Sample {

/// The folder that the sample host serves. Paths are those of Paths.h. A write that fails throws.
class ContentFolder {
public:
    explicit ContentFolder(const QString& aRoot) : _Root(aRoot) {}

    /// The file's place on disk; the folders that lead to it are made.
    QString Prepare(const QString& aPath) const;
    QByteArray Read(const QString& aPath) const;

    void Write(const QString& aPath, const QByteArray& aContent) const;
    void WriteDocument(const QString& aPath, const Json& aDocument) const;
    /// Encoded as the path's extension says.
    void WritePicture(const QString& aPath, const QImage& aPicture) const;

private:
    QDir _Root;
};

} // namespace Orvex::Sample
