/*
 * Scales finger movement into degrees of turn and plans how a released turn runs out. Start() must
 * precede the first Degrees() of a drag, which takes its speed from the time since the call
 * before.
 */
#include "showroom/cameras/gestures/DragTurn.h"

#include "baselib/animation/Easing.h"
#include "platform/device/Screen.h"
#include "platform/scene/FrameLoop.h"

namespace Orvex::Bikes::View::Components::Cameras {

using namespace Vosk::StageLib;

namespace {

constexpr float DEGREES_PER_SCREEN = 360;
/// Screen sizes a second.
constexpr float MAX_DRAG_SPEED = 1.5f;
constexpr float FULL_GAIN_SPEED = 1 / 3.0f;
constexpr float NOMINAL_FRAME_TIME = 1 / 60.0f;

/// Fields of view a second.
constexpr float COAST_SPEED_THRESHOLD = 0.125f;
constexpr float CONSTANT_DECELERATION = 10;
constexpr float DECELERATION_PER_SPEED = 4;

} // namespace

Vector2 InScreenSizes(const Vector2& aPixels) {
    const Vector2 screen = Screen::Size();
    // Dividing by the mean of width and height gives the same measure in portrait and landscape:
    // at 1000 by 2000 pixels, 150 are 0.1.
    return aPixels / ((screen.x + screen.y) / 2);
}

void DragTurn::Start() {
    _LastDragTime = Time::Now();
}

Vector2 DragTurn::Degrees(const Vector2& aPixelDelta) {
    const float elapsed = float(Time::Now() - std::exchange(_LastDragTime, Time::Now()));
    Vector2 way = InScreenSizes(aPixelDelta);
    // If no time has passed since the last call, a frame's length of at least 1/60 second stands
    // in, which avoids a division by zero.
    const float speed = glm::length(way) / (elapsed > 0 ? elapsed : std::max(Time::Delta(), NOMINAL_FRAME_TIME));
    // On that screen, 75 pixels in 1/60 second are 0.05 at a speed of 3, so the way is halved to
    // 0.025, which gives 9 degrees.
    if (speed > MAX_DRAG_SPEED)
        way *= MAX_DRAG_SPEED / speed;
    // Slow drags turn less for the same way, which allows finer aiming: at half of FULL_GAIN_SPEED
    // the gain is about 0.71.
    return way * DEGREES_PER_SCREEN * Animation::Easing::sineOut(Clamp01(speed / FULL_GAIN_SPEED));
}

bool DragTurn::Coasts(float aSpeed, float aFieldOfView) {
    // With a field of view of 40, coasting takes 5 degrees a second; a narrower view needs less.
    return aSpeed >= COAST_SPEED_THRESHOLD * aFieldOfView;
}

Math::CubicMotion DragTurn::Coast(float aAngle, float aShare, float aSpeed) {
    // Faster turns brake harder: 30 degrees a second gives 130 degrees per second squared. The
    // sign of aShare sets the direction, and the braking gets the opposite one.
    const float deceleration = CONSTANT_DECELERATION + DECELERATION_PER_SPEED * aSpeed;
    return Math::CubicFunction::AnimateToStandStill(aAngle, aShare * aSpeed, -aShare * deceleration);
}

} // namespace Orvex::Bikes::View::Components::Cameras
