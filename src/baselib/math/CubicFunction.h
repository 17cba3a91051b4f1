#pragma once

namespace Vosk::StageLib::Math {

struct CubicMotion;

/// f(t) = A t³ + B t² + C t + D, with t in seconds from the start of a motion.
struct CubicFunction {
    float A = 0;
    float B = 0;
    float C = 0;
    float D = 0;

    float Evaluate(float aTime) const { return ((A * aTime + B) * aTime + C) * aTime + D; }

    /// Glides from aStart until speed and acceleration are both zero. aAcceleration must oppose aSpeed.
    static CubicMotion AnimateToStandStill(float aStart, float aSpeed, float aAcceleration);

    /// Leaves aStart with aSpeed and comes to rest at aEnd after aDuration.
    static CubicMotion AnimateFromTo(float aStart, float aEnd, float aSpeed, float aDuration);

    /// As above, taking as long as a smooth stop needs. If the speed does not lead to aEnd, it is there at once.
    static CubicMotion AnimateFromTo(float aStart, float aEnd, float aSpeed);
};

/// A curve together with the time at which it ends.
struct CubicMotion {
    CubicFunction Function;
    float Duration = 0;

    /// The curve's value, held once the motion has ended.
    float At(float aTime) const { return Function.Evaluate(aTime < Duration ? aTime : Duration); }
    float End() const { return At(Duration); }
    bool IsOver(float aTime) const { return aTime >= Duration; }
};

} // namespace Vosk::StageLib::Math
