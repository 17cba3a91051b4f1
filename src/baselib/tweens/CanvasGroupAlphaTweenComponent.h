/*
 * Feeds the linear tween with the alpha of the Element on the same object, so a step reads or sets
 * one float and the base does the blending.
 */
#pragma once

#include "baselib/tweens/BaseTweenComponent.h"
#include "platform/ui/Element.h"

namespace Orvex::ReviewTool::View::Components {

/// Fades its element and all in it.
class CanvasGroupAlphaTweenComponent : public ORVEX_TWEEN_BASE(LinearTweenComponent<float>) {
    Q_OBJECT
    QML_ELEMENT

public:
    float Property() const override { return GetComponent<Element>()->Alpha(); }
    void SetProperty(const float& aValue) override { GetComponent<Element>()->SetAlpha(aValue); }
};

} // namespace Orvex::ReviewTool::View::Components
