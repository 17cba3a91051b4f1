#pragma once

#include "platform/ui/Element.h"

#include <QImage>

/// Reading the picture that the annotation dialog posts.
namespace Orvex::Testing {

/// Whether the picture is red around that point, where a mark was drawn.
inline bool IsMarkedNear(const QImage& aPicture, QPoint aPoint) {
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            const QColor colour = aPicture.pixelColor(aPoint + QPoint(dx, dy));
            if (colour.red() > 180 && colour.green() < 90 && colour.blue() < 90)
                return true;
        }
    return false;
}

/// Where a screen point over the snapshot's container lies in the posted picture, which shows the container centred and
/// enlarged to its width.
inline QPoint InPicture(const Element& aContainer, const QImage& aPicture, Vector2 aScreen) {
    const Vector2 local = aContainer.ScreenToLocal(aScreen) * (aPicture.width() / aContainer.Width());
    return {int(aPicture.width() / 2.0f + local.x), int(aPicture.height() / 2.0f - local.y)};
}

} // namespace Orvex::Testing
