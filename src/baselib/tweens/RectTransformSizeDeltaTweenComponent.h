/*
 * Feeds the linear tween with the size delta of the Element on the same object; position, scale
 * and angle are not written by this class.
 */
#pragma once

#include "baselib/tweens/BaseTweenComponent.h"
#include "platform/ui/Element.h"

namespace Orvex::ReviewTool::View::Components {

/// Resizes its element.
class RectTransformSizeDeltaTweenComponent : public ORVEX_TWEEN_BASE(LinearTweenComponent<Vector2>) {
    Q_OBJECT
    QML_ELEMENT

public:
    Vector2 Property() const override { return GetComponent<Element>()->SizeDelta(); }
    void SetProperty(const Vector2& aValue) override { GetComponent<Element>()->SetSizeDelta(aValue); }
};

} // namespace Orvex::ReviewTool::View::Components
