/*
 * Tweens the colour of the Graphic on the same object and brings its own blend in place of the
 * linear base's.
 */
#pragma once

#include "baselib/tweens/BaseTweenComponent.h"
#include "platform/ui/Graphic.h"

namespace Orvex::ReviewTool::View::Components {

/// Tweens the colour of the image or text that it is on.
class ImageColorTweenComponent : public ORVEX_TWEEN_BASE(BaseTweenComponent<QColor>) {
    Q_OBJECT
    QML_ELEMENT

public:
    QColor Property() const override { return GetComponent<Graphic>()->Color(); }
    void SetProperty(const QColor& aValue) override { GetComponent<Graphic>()->SetColor(aValue); }

    // Red, green, blue and alpha are blended separately as floats: from red 0 to red 1, a fraction
    // of 0.25 gives red 0.25.
    QColor InterpolationFunction(const QColor& aFrom, const QColor& aTo, float aFraction) const override {
        return QColor::fromRgbF(
            Lerp(aFrom.redF(), aTo.redF(), aFraction), Lerp(aFrom.greenF(), aTo.greenF(), aFraction),
            Lerp(aFrom.blueF(), aTo.blueF(), aFraction), Lerp(aFrom.alphaF(), aTo.alphaF(), aFraction));
    }
};

} // namespace Orvex::ReviewTool::View::Components
