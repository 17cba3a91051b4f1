/*
 * Fades one element's alpha from where it stands to 0 or 1, after its start delay.
 */
#include "screens/browse/animation/DetailsTween.h"

namespace Orvex::Bikes::View::Components::Animation {

Task DetailsTween::Fade(FadeParams aParams) {
    // Read before the wait: afterwards the element may be gone, hence the check in the animation.
    const float from = aParams.Item->Alpha();
    const float to = aParams.IsFadeIn ? 1 : 0;
    if (aParams.StartDelay > 0)
        co_await Seconds(aParams.StartDelay);
    co_await Animate(aParams.Duration, [&](float aTime) {
        if (aParams.Item)
            aParams.Item->SetAlpha(SmoothStep(from, to, aTime < 1 ? aParams.Ease(aTime) : 1));
    });
}

} // namespace Orvex::Bikes::View::Components::Animation
