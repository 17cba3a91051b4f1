/*
 * Computes the easing curves as pure functions of progress, with no shared state. Most out curves
 * are the in curve turned around, 1 - in(1 - t), and the in-out curves join both halves through
 * EaseInThenOut. A change to an in curve therefore also changes those built from it.
 */
#include "baselib/animation/Easing.h"

#include <cmath>

namespace Vosk::StageLib::Animation::Easing {

namespace {

// With this value backIn dips to about -0.1 near aT = 0.42 before it rises to 1.
constexpr float DEFAULT_OVERSHOOT = 1.70158f;
constexpr float DEFAULT_PERIOD = 0.3f;

/// The spring's swing aTime away from the point where it is widest.
double Swing(double aTime, double aAmplitude, double aPeriod) {
    // An amplitude below 1 counts as 1, since asin has no result for an argument above 1. Both
    // branches agree at amplitude 1, where asin gives a quarter turn. The default amplitude 0 and
    // period 0.3 give a phase of 0.075. The period must not be 0.
    const double phase = aAmplitude < 1 ? aPeriod / 4 : aPeriod / TWO_PI * std::asin(1 / aAmplitude);
    // At aTime 0 this is -1 for every amplitude, so elasticOut sets off from 0 and elasticIn
    // arrives at 1. The absolute value lets one formula serve both directions.
    return std::max(aAmplitude, 1.0) * std::exp2(-10 * std::abs(aTime)) * std::sin((aTime - phase) * TWO_PI / aPeriod);
}

} // namespace

float none(float aT) {
    return aT;
}

float quadIn(float aT) {
    return aT * aT;
}

float quadOut(float aT) {
    return aT * (2 - aT);
}

float quadInOut(float aT) {
    // For aT = 0.75, u is 1.5, quadOut(0.5) is 0.75, and the result is 0.875.
    return EaseInThenOut(quadIn, quadOut, aT);
}

float cubicIn(float aT) {
    return aT * aT * aT;
}

float cubicOut(float aT) {
    return 1 - cubicIn(1 - aT);
}

float cubicInOut(float aT) {
    return EaseInThenOut(cubicIn, cubicOut, aT);
}

float quartIn(float aT) {
    return aT * cubicIn(aT);
}

float quartOut(float aT) {
    return 1 - quartIn(1 - aT);
}

float quartInOut(float aT) {
    return EaseInThenOut(quartIn, quartOut, aT);
}

float quintIn(float aT) {
    return aT * quartIn(aT);
}

float quintOut(float aT) {
    return 1 - quintIn(1 - aT);
}

float quintInOut(float aT) {
    return EaseInThenOut(quintIn, quintOut, aT);
}

float sineIn(float aT) {
    return float(1 - std::cos(double(aT) * HALF_PI));
}

float sineOut(float aT) {
    return float(std::sin(double(aT) * HALF_PI));
}

float sineInOut(float aT) {
    return EaseInThenOut(sineIn, sineOut, aT);
}

float expoIn(float aT) {
    // The formula would give about -0.00002 at 0, hence the test. At 1 it gives 0.999.
    return aT == 0 ? 0 : float(std::exp2(10.0 * (aT - 1)) - 0.001);
}

float expoOut(float aT) {
    // Just below the limit the formula gives about 1.00002, so the last stretch is set to exactly
    // 1.
    return aT >= 0.999f ? 1 : float(1.001 * (1 - std::exp2(-10.0 * aT)));
}

float expoInOut(float aT) {
    return EaseInThenOut(expoIn, expoOut, aT);
}

float circIn(float aT) {
    // aT must lie between -1 and 1, or the root is not a number.
    return 1 - std::sqrt(1 - aT * aT);
}

float circOut(float aT) {
    return 1 - circIn(1 - aT);
}

float circInOut(float aT) {
    return EaseInThenOut(circIn, circOut, aT);
}

float elasticIn(float aT) {
    return elasticIn(aT, 0, DEFAULT_PERIOD);
}

float elasticIn(float aT, float aAmplitude, float aPeriod) {
    // The ends are returned as they are, because the swing has faded only to about a thousandth of
    // its size at a distance of 1.
    return aT == 0 || aT == 1 ? aT : float(-Swing(aT - 1, aAmplitude, aPeriod));
}

float elasticOut(float aT) {
    return elasticOut(aT, 0, DEFAULT_PERIOD);
}

float elasticOut(float aT, float aAmplitude, float aPeriod) {
    return aT == 0 || aT == 1 ? aT : float(Swing(aT, aAmplitude, aPeriod) + 1);
}

float backIn(float aT) {
    return backIn(aT, DEFAULT_OVERSHOOT);
}

float backIn(float aT, float aOvershoot) {
    return aT * aT * ((aOvershoot + 1) * aT - aOvershoot);
}

float backOut(float aT) {
    return backOut(aT, DEFAULT_OVERSHOOT);
}

float backOut(float aT, float aOvershoot) {
    return 1 - backIn(1 - aT, aOvershoot);
}

float backInOut(float aT) {
    // EaseInThenOut takes functions of one argument, which selects the overloads with the default
    // overshoot.
    return EaseInThenOut(backIn, backOut, aT);
}

float bounceIn(float aT) {
    return 1 - bounceOut(1 - aT);
}

float bounceOut(float aT) {
    // Each arc is a parabola with its lowest point aHeight at aApex / 2.75. Neighbouring arcs meet
    // at 1: at aT = 1 / 2.75 the first gives 1, and the second gives 0.25 + 0.75.
    const auto arc = [aT](float aApex, float aHeight) { return 7.5625f * quadIn(aT - aApex / 2.75f) + aHeight; };
    if (aT < 1 / 2.75f)
        return arc(0, 0);
    if (aT < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    if (aT < 2.5f / 2.75f)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

} // namespace Vosk::StageLib::Animation::Easing
