#pragma once

#include <QImage>

class QPainter;

namespace Orvex::MarkerArtwork {

/// In scene units, whatever size it is printed at: a small print shows a small model. The shape is that of A4.
inline constexpr QSizeF SIZE{2.4, 2.4 * 210 / 297};

/// The printable image marker: a mosaic whose every corner looks different. It must never change, or prints that
/// people have made stop working.
void Paint(QPainter& aPainter, const QRectF& aArea);

QImage Picture(int aWidth);

} // namespace Orvex::MarkerArtwork
