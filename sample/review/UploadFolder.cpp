/*
 * Checks pictures sent as data addresses and writes them to the folder under random names. Decode
 * goes from cheap tests to costly ones: the prefix, the estimated size, the Base64, the picture's
 * sides and last a full decoding. Its result holds the bytes as they were sent, not a re-encoded
 * picture, and Keep writes those.
 */
#include "sample/review/UploadFolder.h"

#include "platform/storage/Files.h"
#include "sample/review/Refusal.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QUuid>

namespace Orvex::Sample {
namespace {

/// Media subtype to the format that decodes it and the suffix that the kept file carries.
std::optional<std::pair<QByteArray, QString>> FormatOf(const QString& aSubtype) {
    if (aSubtype == "jpg" || aSubtype == "jpeg")
        return std::pair{QByteArray("jpeg"), QString("jpg")};
    if (aSubtype == "png")
        return std::pair{QByteArray("png"), QString("png")};
    return std::nullopt;
}

} // namespace

UploadFolder::Picture UploadFolder::Decode(const QString& aDataUrl) {
    static const QRegularExpression DATA_URL("^data:image/([a-z]+);base64,");
    const QRegularExpressionMatch match = DATA_URL.match(aDataUrl);
    // An address without the prefix and a subtype that FormatOf does not know, such as gif, end in
    // the same refusal.
    const auto format = match.hasMatch() ? FormatOf(match.captured(1)) : std::nullopt;
    if (!format)
        throw Refusal(Http::BAD_REQUEST, "A picture must come as a JPEG or PNG data address.");
    // Base64 takes four characters for three bytes.
    if ((aDataUrl.size() - match.capturedLength()) / 4 * 3 > MAX_BYTES)
        throw Refusal(Http::TOO_LARGE, "The picture is larger than the service keeps.");
    const auto decoded = QByteArray::fromBase64Encoding(aDataUrl.mid(match.capturedLength()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw Refusal(Http::BAD_REQUEST, "The picture's data is no Base64.");

    QBuffer buffer;
    buffer.setData(*decoded);
    QImageReader reader(&buffer, format->first);
    // The size comes from the picture's header, so a side above MAX_SIDE is refused before read()
    // allocates the pixels. The order of the tests below matters for this.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MAX_SIDE || size.height() > MAX_SIDE || reader.read().isNull())
        throw Refusal(Http::BAD_REQUEST, "The picture cannot be read.");
    return {*decoded, format->second};
}

QString UploadFolder::Keep(const Picture& aPicture) const {
    // A random UUID makes a clash with a file already kept practically impossible.
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + '.' + aPicture.Suffix;
    if (!WriteFile(_Folder + '/' + name, aPicture.Bytes))
        throw Refusal(Http::FAILED, "The service cannot keep the picture.");
    return name;
}

} // namespace Orvex::Sample
