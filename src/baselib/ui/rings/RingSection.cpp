#include "baselib/ui/rings/RingSection.h"

#include <numbers>

using namespace Orvex;

namespace Vosk::StageLib::UI {

using std::numbers::pi;

bool RingSection::Contains(Vector2 aPoint) const {
    const float radius = glm::length(aPoint);
    if (radius < InnerRadius || radius > OuterRadius)
        return false;
    const double sine = std::sin(2 * pi * Rotation);
    const double cosine = std::cos(2 * pi * Rotation);
    return IsInWedge({aPoint.x * cosine - aPoint.y * sine, aPoint.x * sine + aPoint.y * cosine}, FillAmount);
}

bool IsInWedge(Vector2 aPoint, float aFillAmount) {
    // A whole turn has no edge, and so no seam that would let a press through.
    return aFillAmount >= 1 || std::atan2(std::abs(aPoint.x), aPoint.y) < static_cast<float>(pi * aFillAmount);
}

} // namespace Vosk::StageLib::UI
