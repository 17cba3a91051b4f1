/*
 * Maps between the pitch a finger has dragged to and the pitch shown, with separate curves below 0
 * and above 75 and no change between them.
 */
#include "showroom/cameras/orbit/PitchLimit.h"

#include "platform/math/Math.h"

namespace Orvex::Bikes::View::Components::Cameras::PitchLimit {

namespace {

constexpr float MAX_SLOW_DOWN_START = 75;
constexpr float MAX_SLOW_DOWN_ANGLE = 35;
constexpr float UPPER_ZONE = MAX_PITCH - MAX_SLOW_DOWN_START;
constexpr float MIN_PITCH = -5;
constexpr float MIN_SLOW_DOWN_START = 0;
constexpr float LOWER_ZONE = MIN_SLOW_DOWN_START - MIN_PITCH;

} // namespace

// A raw -5 shows as -5 * 5 / (5 + 5) = -2.5, and -5 is approached but not reached. At the top, a
// raw 110 shows as 75 + 15 * sin(90°) = 90, and more adds nothing.
float Limit(float aRawPitch) {
    if (const float below = MIN_SLOW_DOWN_START - aRawPitch; below > 0)
        return MIN_SLOW_DOWN_START - LOWER_ZONE * below / (below + LOWER_ZONE);
    if (const float above = aRawPitch - MAX_SLOW_DOWN_START; above > 0)
        return MAX_SLOW_DOWN_START +
               UPPER_ZONE * std::sin(Clamp01(above / MAX_SLOW_DOWN_ANGLE) * glm::half_pi<float>());
    return aRawPitch;
}

// A pitch of 357.5 is first read as -2.5, which gives a raw -5. Staying just above MIN_PITCH keeps
// the divisor LOWER_ZONE - below from reaching zero.
float Inverse(float aPitch) {
    // No drag reaches MIN_PITCH itself.
    const float pitch = std::max(DeltaAngle(0, aPitch), MIN_PITCH + 0.01f);
    if (const float below = MIN_SLOW_DOWN_START - pitch; below > 0)
        return MIN_SLOW_DOWN_START - LOWER_ZONE * below / (LOWER_ZONE - below);
    if (const float above = pitch - MAX_SLOW_DOWN_START; above > 0)
        return MAX_SLOW_DOWN_START +
               MAX_SLOW_DOWN_ANGLE * std::asin(Clamp01(above / UPPER_ZONE)) / glm::half_pi<float>();
    return pitch;
}

bool Accepts(float aRawPitch, float aCandidate) {
    const float limited = Limit(aCandidate);
    // Flat means that one more raw degree changes the shown pitch by at most 0.1.
    const bool isFlat = limited != aCandidate && std::abs(Limit(aCandidate + 1) - limited) <= 0.1f;
    // From 112 a step to 115 is refused, as both show as 90; from 109 a step back to 108 is
    // accepted, since it lowers the shown pitch.
    return !isFlat || (limited < aCandidate) == (limited < Limit(aRawPitch));
}

} // namespace Orvex::Bikes::View::Components::Cameras::PitchLimit
