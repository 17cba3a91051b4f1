/*
 * Converts pictures between file bytes and QImage, and loads those packed as resources. Decoding
 * picks the format from the leading bytes and checks the dimensions before reading pixels. A
 * picture's name travels inside the QImage as text under NAME_KEY.
 */
#include "platform/media/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace Orvex {
namespace {

constexpr char NAME_KEY[] = "Name";

/// Bytes from outside reach only these two decoders, whatever other plug-ins are installed.
QByteArray FormatOf(const QByteArray& aBytes) {
    if (aBytes.startsWith("\x89PNG"))
        return "png";
    return aBytes.startsWith("\xFF\xD8\xFF") ? "jpeg" : "";
}

QByteArray Encode(const QImage& aPicture, const char* aFormat, int aQuality) {
    // Only the pixels: the name may be an address with a token in it, and must not be written into the file.
    QImage pixels(aPicture.constBits(), aPicture.width(), aPicture.height(), aPicture.bytesPerLine(),
                  aPicture.format());
    // An image built from bare pixels has no palette, so an indexed picture would lose its colours
    // without this.
    pixels.setColorTable(aPicture.colorTable());
    QBuffer file;
    return pixels.save(&file, aFormat, aQuality) ? file.data() : QByteArray();
}

QImage OnWhite(const QImage& aPicture) {
    QImage opaque(aPicture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The temporary painter ends with this statement, so it has let go of the image before the
    // return.
    QPainter(&opaque).drawImage(opaque.rect(), aPicture);
    return opaque;
}

} // namespace

QImage DecodePicture(const QByteArray& aBytes) {
    const QByteArray format = FormatOf(aBytes);
    if (format.isEmpty())
        return {};
    QBuffer file;
    file.setData(aBytes);
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    // Read from the file's header, so an oversized picture is turned away before memory is taken
    // for its pixels. An unreadable header gives an empty size.
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > MAX_PICTURE_SIDE)
        return {};
    QImage picture = reader.read();
    // A failed read leaves a null picture, which stays null here.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return picture;
}

QByteArray EncodePng(const QImage& aPicture) {
    return Encode(aPicture, "png", -1);
}

QByteArray EncodeJpeg(const QImage& aPicture, int aQuality) {
    // JPEG stores no alpha, so transparency has to be blended away first.
    return Encode(aPicture.hasAlphaChannel() ? OnWhite(aPicture) : aPicture, "jpeg", aQuality);
}

QImage ReadPackedPicture(const QString& aName) {
    // The order decides when a name exists with several extensions: the SVG wins.
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        const QString path = ":/" + aName + extension;
        if (!QFile::exists(path))
            continue;
        QImage picture(path);
        SetPictureName(picture, aName);
        return picture;
    }
    return {};
}

QString PictureName(const QImage& aPicture) {
    return aPicture.text(NAME_KEY);
}

void SetPictureName(QImage& aPicture, const QString& aName) {
    aPicture.setText(NAME_KEY, aName);
}

} // namespace Orvex
