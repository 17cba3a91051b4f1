#pragma once

#include <QColor>
#include <QImage>

namespace Orvex::Sample {

/// The dark studio: a wall with a glow in the colour of the bike, and a pool of light on the floor. Both fade to the
/// brand's black, so a picture can be cropped or extended anywhere. `aSubject` is where the bike stands, in pixels.
QImage Backdrop(QSize aSize, const QRectF& aSubject, const QColor& aTint);

/// An evenly lit wall for close-ups.
QImage CloseUpBackdrop(QSize aSize);

} // namespace Orvex::Sample
