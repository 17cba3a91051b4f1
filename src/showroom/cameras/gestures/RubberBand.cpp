/*
 * Computes the damped offset of a pull and, after release, one cubic motion per axis that takes
 * the offset back to zero.
 */
#include "showroom/cameras/gestures/RubberBand.h"

namespace Orvex::Bikes::View::Components::Cameras {

namespace {

constexpr float SPRING_BACK_SECONDS = 0.5f;
/// View heights a second.
constexpr float MAX_RELEASE_SPEED = 2;

} // namespace

// At distance 4 a pull of 0.5 is divided by 8 * 0.5 / 4 + 3 = 4 and gives 0.125.
Vector3 RubberBand::Stretch(const Vector3& aPull, float aDistance) {
    return aPull / (8 * glm::length(aPull) / aDistance + 3);
}

void RubberBand::Release(const Vector3& aOffset, const Vector3& aSpeed, float aViewHeight) {
    const Vector3 speed = Normalized(aSpeed) * std::min(glm::length(aSpeed), MAX_RELEASE_SPEED * aViewHeight);
    // The axes are given the same duration, on which IsOver relies when it asks only the first.
    for (int axis = 0; axis < 3; ++axis)
        _Axes[axis] =
            Vosk::StageLib::Math::CubicFunction::AnimateFromTo(aOffset[axis], 0, speed[axis], SPRING_BACK_SECONDS);
}

Vector3 RubberBand::OffsetAt(float aTime) const {
    return IsOver(aTime) ? Vector3(0) : Vector3(_Axes[0].At(aTime), _Axes[1].At(aTime), _Axes[2].At(aTime));
}

} // namespace Orvex::Bikes::View::Components::Cameras
