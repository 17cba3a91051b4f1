/*
 * Finds the keys on either side of a time by binary search and blends their values in the track's
 * own way.
 */
#include "platform/render/AnimationTrack.h"

#include <glm/gtx/spline.hpp>

namespace Orvex {

Vector4 AnimationTrack::Sample(float aTime) const {
    const auto valueOf = [this](size_t aKey) {
        // A spline's key 2 has its value at index 7, between its tangents at 6 and 8.
        return Values[Blend == Interpolation::CubicSpline ? 3 * aKey + 1 : aKey];
    };
    // The first key later than aTime: with keys at 0, 1 and 2, time 1 gives next = 2 and key = 1.
    const size_t next = std::ranges::upper_bound(Times, aTime) - Times.begin();
    if (next == 0)
        return valueOf(0);
    const size_t key = next - 1;
    if (next == Times.size() || Blend == Interpolation::Step)
        return valueOf(key);

    const float span = Times[next] - Times[key];
    const float fraction = (aTime - Times[key]) / span;
    // The tangents are per unit of time but hermite runs from 0 to 1, so span scales them.
    if (Blend == Interpolation::CubicSpline)
        return glm::hermite(valueOf(key), Values[3 * key + 2] * span, valueOf(next), Values[3 * next] * span, fraction);
    if (Target != Property::Rotation)
        return Lerp(valueOf(key), valueOf(next), fraction);
    const Quaternion turn = glm::slerp(ToQuaternion(valueOf(key)), ToQuaternion(valueOf(next)), fraction);
    return {turn.x, turn.y, turn.z, turn.w};
}

} // namespace Orvex
