#pragma once

namespace Vosk::StageLib::Animation {

/// Maps progress (0 at the start, 1 at the end) to eased progress.
using EaseFunction = float (*)(float);

/// Penner's easing equations, normalised to start 0, change 1 and duration 1.
namespace Easing {

inline constexpr float HALF_PI = 1.5707964f;
inline constexpr float TWO_PI = 6.2831855f;

float none(float aT);
float quadIn(float aT);
float quadOut(float aT);
float quadInOut(float aT);
float cubicIn(float aT);
float cubicOut(float aT);
float cubicInOut(float aT);
float quartIn(float aT);
float quartOut(float aT);
float quartInOut(float aT);
float quintIn(float aT);
float quintOut(float aT);
float quintInOut(float aT);
float sineIn(float aT);
float sineOut(float aT);
float sineInOut(float aT);
float expoIn(float aT);
float expoOut(float aT);
float expoInOut(float aT);
float circIn(float aT);
float circOut(float aT);
float circInOut(float aT);
float elasticIn(float aT);
float elasticIn(float aT, float aAmplitude, float aPeriod);
float elasticOut(float aT);
float elasticOut(float aT, float aAmplitude, float aPeriod);
float backIn(float aT);
float backIn(float aT, float aOvershoot);
float backOut(float aT);
float backOut(float aT, float aOvershoot);
float backInOut(float aT);
float bounceIn(float aT);
float bounceOut(float aT);

} // namespace Easing

/// Runs aIn over the first half of the progress and aOut over the second.
inline float EaseInThenOut(EaseFunction aIn, EaseFunction aOut, float aT) {
    const float u = 2 * aT;
    return u < 1 ? 0.5f * aIn(u) : 0.5f * aOut(u - 1) + 0.5f;
}

} // namespace Vosk::StageLib::Animation
