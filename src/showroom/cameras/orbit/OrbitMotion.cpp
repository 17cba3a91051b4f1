/*
 * Keeps a raw yaw and pitch that drags add to, a smoothed copy of them, and the speed of the
 * angles shown. The raw pitch may run past the limits; Pitch maps it to the one to show. Release
 * turns the measured speed into one motion per axis.
 */
#include "showroom/cameras/orbit/OrbitMotion.h"

#include "platform/scene/FrameLoop.h"
#include "showroom/cameras/orbit/PitchLimit.h"

namespace Orvex::Bikes::View::Components::Cameras {

using Vosk::StageLib::Math::CubicFunction;

void OrbitMotion::StartAt(float aYaw, float aPitch) {
    _Smooth = {aYaw, PitchLimit::Inverse(aPitch)};
    Resume();
    // Resume has just copied the raw pitch here, but MeasureSpeed compares shown pitches, so the
    // shown one must replace it.
    _Last.y = aPitch;
}

void OrbitMotion::Resume() {
    _Raw = _Last = _Smooth;
    _Turn.Start();
    _RawAverage.Clear();
    _RotationSpeed.Clear();
}

void OrbitMotion::Drag(const Vector2& aPixelDelta) {
    const Vector2 degrees = _Turn.Degrees(aPixelDelta);
    _Raw.x += degrees.x;
    // A refused step leaves the raw pitch as it was, while the yaw still turns.
    if (PitchLimit::Accepts(_Raw.y, _Raw.y - degrees.y))
        _Raw.y -= degrees.y;
}

void OrbitMotion::Smooth() {
    _RawAverage.Add(_Raw);
    _Smooth = _RawAverage.Value();
}

void OrbitMotion::MeasureSpeed(float aShownPitch) {
    _RotationSpeed.Add(Vector2(DeltaAngle(_Last.x, Yaw()), DeltaAngle(_Last.y, aShownPitch)) / Time::Delta());
    _Last = {Yaw(), aShownPitch};
}

float OrbitMotion::Pitch() const {
    return PitchLimit::Limit(_Smooth.y);
}

bool OrbitMotion::Release(float aPitch, float aFieldOfView) {
    constexpr float SPRING_BACK_SECONDS = 0.5f;
    const Vector2 share = Normalized(_RotationSpeed.Value());
    const float releaseSpeed = glm::length(_RotationSpeed.Value());
    const float speed = DragTurn::Coasts(releaseSpeed, aFieldOfView) ? releaseSpeed : 0;
    _YawMotion = DragTurn::Coast(Yaw(), share.x, speed);
    _PitchMotion = DragTurn::Coast(aPitch, share.y, speed);

    // A coast from 80 that would end at 100 is planned again to end at 90.
    const float end = _PitchMotion.End();
    const float rest = std::clamp(end, PitchLimit::MIN_PITCH_UNFORCED, PitchLimit::MAX_PITCH);
    if (rest == end)
        return speed > 0;
    // The release speed carries on into the new plan. If that has no duration and the pitch was to
    // end below the range, a timed spring without initial speed replaces it.
    _PitchMotion = CubicFunction::AnimateFromTo(aPitch, rest, share.y * speed);
    if (end < rest && _PitchMotion.Duration == 0)
        _PitchMotion = CubicFunction::AnimateFromTo(aPitch, rest, 0, SPRING_BACK_SECONDS);
    // True even at speed 0, because a pitch held below the range still has to return.
    return true;
}

} // namespace Orvex::Bikes::View::Components::Cameras
