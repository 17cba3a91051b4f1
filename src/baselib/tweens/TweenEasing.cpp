/*
 * Maps an easing function to the matching Qt curve and evaluates it.
 */
#include "baselib/tweens/TweenEasing.h"

#include <QEasingCurve>

namespace Orvex::ReviewTool::View::Components::Easing {

float Interpolate(float aProgress, Functions aFunction) {
    using enum QEasingCurve::Type;
    // Indexed by the value of Functions, so both must keep the same order: CubicEaseIn is 4 and
    // finds InCubic.
    static constexpr QEasingCurve::Type CURVES[] = {
        Linear,       InQuad,     OutQuad,   InOutQuad, InCubic,    OutCubic,  InOutCubic, InQuart,
        OutQuart,     InOutQuart, InQuint,   OutQuint,  InOutQuint, InSine,    OutSine,    InOutSine,
        InCirc,       OutCirc,    InOutCirc, InExpo,    OutExpo,    InOutExpo, InElastic,  OutElastic,
        InOutElastic, InBack,     OutBack,   InOutBack, InBounce,   OutBounce, InOutBounce};
    // A negative value becomes a huge index, so it too falls back to Linear.
    const auto index = static_cast<std::size_t>(aFunction);
    return float(QEasingCurve(index < std::size(CURVES) ? CURVES[index] : Linear).valueForProgress(aProgress));
}

} // namespace Orvex::ReviewTool::View::Components::Easing
