/*
 * Moves an element's alpha and horizontal offset together, with its input off until the animation
 * ends.
 */
#include "screens/browse/animation/ListTween.h"

namespace Orvex::Bikes::View::Components::Animation {

Task ListTween::Fade(FadeParams aParams) {
    // Puts the element at its starting look before any wait, so it does not show its old one
    // during the delay.
    Apply(aParams, 0);
    aParams.Item->SetAcceptsInput(false);
    if (aParams.Duration > 0)
        co_await NextFrame();
    if (aParams.StartDelay > 0)
        co_await Seconds(aParams.StartDelay);
    co_await Animate(aParams.Duration, [&](float aTime) { Apply(aParams, aTime < 1 ? aParams.Ease(aTime) : 1); });
    if (aParams.Item)
        aParams.Item->SetAcceptsInput(true);
}

void ListTween::Apply(const FadeParams& aParams, float aProgress) const {
    Element* item = aParams.Item;
    if (!item)
        return;
    const float shown = aParams.IsFadeIn ? aProgress : 1 - aProgress;
    item->SetAlpha(SmoothStep(0, 1, shown));
    // With AnimX at -0.3 and a parent 1000 wide, a shown of 0.25 gives 0.75 * -0.3 * 1000 = -225;
    // at 1 the offset is 0.
    item->SetOffset({(1 - shown) * AnimX * item->parentItem()->width(), item->Offset().y});
}

} // namespace Orvex::Bikes::View::Components::Animation
