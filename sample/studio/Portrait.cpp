/*
 * Places a photographed bike on a picture, with a backdrop computed from the same centre and
 * length so that the two match. Staged turns its shares into pixels and then calls Ground and Draw
 * in that order.
 */
#include "sample/studio/Portrait.h"

#include "sample/studio/Backdrop.h"
#include "sample/studio/Canvas.h"

namespace Orvex::Sample {
namespace {

// In bike lengths, like WIDTH and HEIGHT, but for the bike alone without the margin around it.
constexpr double BIKE_HEIGHT = 0.56;

QRectF Around(QPointF aCentre, QSizeF aSize) {
    return {aCentre - QPointF(aSize.width(), aSize.height()) / 2, aSize};
}

} // namespace

void Portrait::Draw(QPainter& aPainter, QPointF aCentre, double aLength) const {
    const QRectF place = Around(aCentre, QSizeF(WIDTH, HEIGHT) * aLength);
    // The painter samples only four pixels, which is too few for a picture that shrinks much.
    const bool shrinksMuch = place.width() < 0.7 * Picture.width();
    aPainter.drawImage(place,
                       shrinksMuch ? Picture.scaledToWidth(int(place.width()), Qt::SmoothTransformation) : Picture);
}

QImage Portrait::Ground(QSize aSize, QPointF aCentre, double aLength) const {
    return Backdrop(aSize, Around(aCentre, QSizeF(1, BIKE_HEIGHT) * aLength), Tint);
}

QImage Portrait::Staged(QSize aSize, QPointF aCentre, double aLength) const {
    const QPointF centre(aCentre.x() * aSize.width(), aCentre.y() * aSize.height());
    Canvas canvas(Ground(aSize, centre, aLength));
    Draw(canvas, centre, aLength);
    return canvas.Finish();
}

} // namespace Orvex::Sample
