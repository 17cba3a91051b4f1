#pragma once

#include "platform/storage/Json.h"

#include <QImage>

namespace Orvex::Sample {

/// The annotated snapshot of an earlier decision: the bike as the reviewer saw it, with the marks they drew.
///
/// The picture is 1280 pixels wide, as high as the photo's proportions say. `aMarks` holds {"circle": [x, y, radius]}
/// and {"arrow": [from x, from y, to x, to y]}, all as fractions of its width and height (the radius of its height).
/// Without a photo the bike's colour fills the picture.
QImage FeedbackPicture(const QImage& aPhoto, const Json& aMarks, const QColor& aBackdrop);

} // namespace Orvex::Sample
