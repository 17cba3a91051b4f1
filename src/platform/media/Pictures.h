#pragma once

#include <QImage>

// A picture is a plain QImage, null when absent. All of this may be used from any thread; decode and encode on a
// worker whatever is larger than an icon.
namespace Orvex {

inline constexpr int MAX_PICTURE_SIDE = 8192;

/// Decodes a PNG or JPEG file's bytes; null for anything else, for a damaged file and past MAX_PICTURE_SIDE.
QImage DecodePicture(const QByteArray& aBytes);
QByteArray EncodePng(const QImage& aPicture);
/// Transparent areas turn white.
QByteArray EncodeJpeg(const QImage& aPicture, int aQuality = 100);

/// A picture packed into the application, by its path without the extension ("Textures/fallback-image").
QImage ReadPackedPicture(const QString& aName);

/// Where a picture came from: its address or its packed name.
QString PictureName(const QImage& aPicture);
void SetPictureName(QImage& aPicture, const QString& aName);

} // namespace Orvex
