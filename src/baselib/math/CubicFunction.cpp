/*
 * Works out the coefficients of a cubic from the start value, the start speed and the conditions
 * at the end.
 */
#include "baselib/math/CubicFunction.h"

namespace Vosk::StageLib::Math {

namespace {

CubicMotion RestAt(float aValue) {
    return {{.D = aValue}, 0};
}

} // namespace

CubicMotion CubicFunction::AnimateToStandStill(float aStart, float aSpeed, float aAcceleration) {
    if (aSpeed == 0 || aAcceleration == 0)
        return RestAt(aStart);
    // Chosen so that the first and second derivatives are both zero at the end: speed 10 and
    // acceleration -5 stop after 4 seconds, about 13.3 further on.
    return {{aAcceleration * aAcceleration / (12 * aSpeed), aAcceleration / 2, aSpeed, aStart},
            -2 * aSpeed / aAcceleration};
}

CubicMotion CubicFunction::AnimateFromTo(float aStart, float aEnd, float aSpeed, float aDuration) {
    if (aDuration == 0)
        return RestAt(aStart);
    const float way = aEnd - aStart;
    const float squared = aDuration * aDuration;
    return {{(aSpeed * aDuration - 2 * way) / (squared * aDuration), (3 * way - 2 * aSpeed * aDuration) / squared,
             aSpeed, aStart},
            aDuration};
}

CubicMotion CubicFunction::AnimateFromTo(float aStart, float aEnd, float aSpeed) {
    const float way = aEnd - aStart;
    // Also catches a way or speed of zero, by which the lines below would divide.
    if (way * aSpeed <= 0)
        return RestAt(aEnd);
    return {{aSpeed * aSpeed * aSpeed / (27 * way * way), -aSpeed * aSpeed / (3 * way), aSpeed, aStart},
            3 * way / aSpeed};
}

} // namespace Vosk::StageLib::Math
