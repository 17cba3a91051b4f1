/*
 * Plans a slowing motion from a release speed, then hands it out as the difference between
 * successive positions.
 */
#include "showroom/cameras/gestures/Glide.h"

namespace Orvex::Bikes::View::Components::Cameras {

namespace {

// In view heights and seconds.
constexpr float SPEED_THRESHOLD = 0.25f;
constexpr float CONSTANT_DECELERATION = 0.5f;
constexpr float DECELERATION_PER_SPEED = 2;

} // namespace

bool Glide::Start(float aSpeed, float aViewHeight) {
    // Scales with both view height and speed: a release at 1 view height a second is braked by 0.5
    // + 2 * 1 = 2.5.
    const float deceleration = CONSTANT_DECELERATION * aViewHeight + DECELERATION_PER_SPEED * std::abs(aSpeed);
    _Motion = Vosk::StageLib::Math::CubicFunction::AnimateToStandStill(0, aSpeed, -std::copysign(deceleration, aSpeed));
    _Covered = 0;
    return std::abs(aSpeed) >= SPEED_THRESHOLD * aViewHeight;
}

float Glide::Advance(float aTime) {
    const float covered = _Motion.At(aTime);
    // Swaps in the new position as it subtracts the old one.
    return covered - std::exchange(_Covered, covered);
}

} // namespace Orvex::Bikes::View::Components::Cameras
