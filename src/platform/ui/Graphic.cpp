/*
 * Stores a colour, signals only real changes, and clamps a separately set alpha to 0..1.
 */
#include "platform/ui/Graphic.h"

namespace Orvex {

void Graphic::SetColor(const QColor& aColor) {
    if (std::exchange(_Color, aColor) != aColor)
        Q_EMIT colorChanged();
}

void Graphic::SetColorAlpha(float aAlpha) {
    QColor color = _Color;
    color.setAlphaF(Clamp01(aAlpha));
    SetColor(color);
}

} // namespace Orvex
