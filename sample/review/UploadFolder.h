#pragma once

#include "platform/storage/Json.h"

namespace Orvex::Sample {

/// Keeps the pictures that come with decisions. Each gets a name of the service's making, whatever the sender called
/// it, and only a picture of a known kind and a sensible size is kept.
class UploadFolder {
public:
    static constexpr qsizetype MAX_BYTES = 8 * 1024 * 1024;
    static constexpr int MAX_SIDE = 8192;

    /// `aFolder` is made when missing.
    explicit UploadFolder(QString aFolder) : _Folder(std::move(aFolder)) {}

    /// A decoded picture, ready to be kept.
    struct Picture {
        QByteArray Bytes;
        QString Suffix;
    };

    /// The picture of a "data:image/...;base64," address. Throws Refusal when it is none, or too large.
    static Picture Decode(const QString& aDataUrl);
    /// The new file's name in the folder. Throws Refusal when it cannot be written.
    QString Keep(const Picture& aPicture) const;

    const QString& Folder() const { return _Folder; }

private:
    QString _Folder;
};

} // namespace Orvex::Sample
