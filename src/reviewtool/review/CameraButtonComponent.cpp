/*
 * Shows on the button's icon whether its preset is the chosen one, by tweening the icon's colour
 * and width over the same 0.4 seconds.
 */
#include "reviewtool/review/CameraButtonComponent.h"

#include "baselib/tweens/ImageColorTweenComponent.h"
#include "reviewtool/records/SessionStatus.h"

namespace Orvex::ReviewTool::View::Components {

namespace Colors = Model::Enums::Colors;

void CameraButtonComponent::SetActiveState(bool aActive) {
    SetSelected(aActive);
    auto* colour = Icon->GetComponent<ImageColorTweenComponent>();
    if (!colour)
        colour = Icon->AddComponent<ImageColorTweenComponent>();
    colour->To(aActive ? Colors::ORVEX_RED : Colors::BUTTON_GREY_DARK, 0.4f, {.Ease = Easing::Functions::CubicEaseOut});
    // The start is the width at the time of the call, so an icon toggled halfway through a resize
    // moves on from there instead of jumping.
    const float from = Icon->Width();
    const float to = aActive ? ACTIVE_ICON_WIDTH : INACTIVE_ICON_WIDTH;
    _Resize.Start("Size", Animate(0.4f, [this, from, to](float aFraction) {
                      Icon->setWidth(Lerp(from, to, Easing::Interpolate(aFraction, Easing::Functions::CubicEaseOut)));
                  }));
}

} // namespace Orvex::ReviewTool::View::Components
