/*
 * Feeds the linear tween with the anchored position of the Element on the same object, in two
 * dimensions and without going through LocalTransform, which would add a z.
 */
#pragma once

#include "baselib/tweens/BaseTweenComponent.h"
#include "platform/ui/Element.h"

namespace Orvex::ReviewTool::View::Components {

/// Slides its element.
class RectTransformAnchoredPositionTweenComponent : public ORVEX_TWEEN_BASE(LinearTweenComponent<Vector2>) {
    Q_OBJECT
    QML_ELEMENT

public:
    Vector2 Property() const override { return GetComponent<Element>()->AnchoredPosition(); }
    void SetProperty(const Vector2& aValue) override { GetComponent<Element>()->SetAnchoredPosition(aValue); }
};

} // namespace Orvex::ReviewTool::View::Components
