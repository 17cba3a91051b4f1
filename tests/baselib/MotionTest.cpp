/*
 * Checks the arithmetic behind animations on plain numbers, without a scene or a clock. Easing
 * curves are held against Qt's own, cubic motions against end points worked out by hand, and the
 * running average against its weights.
 */
#include "tests/support/Driver.h"

#include "baselib/animation/EaseUtils.h"
#include "baselib/math/CubicFunction.h"
#include "baselib/math/RunningAverage.h"

#include <QEasingCurve>

using namespace Vosk::StageLib::Animation;
using namespace Vosk::StageLib::Math;

TEST(Easing, AgreesWithQtsCurves) {
    using namespace Easing;
    using enum QEasingCurve::Type;
    const std::pair<EaseFunction, QEasingCurve::Type> curves[] = {
        {quadInOut, InOutQuad},   {cubicInOut, InOutCubic}, {quartInOut, InOutQuart}, {quintInOut, InOutQuint},
        {sineInOut, InOutSine},   {expoInOut, InOutExpo},   {circInOut, InOutCirc},   {elasticIn, InElastic},
        {elasticOut, OutElastic}, {backIn, InBack},         {backOut, OutBack},       {bounceIn, InBounce}};
    // Samples 41 points from 0 to 1 inclusive, so both ends of each curve are covered.
    for (const auto& [ease, type] : curves)
        for (int step = 0; step <= 40; ++step)
            EXPECT_NEAR(ease(step / 40.0f), QEasingCurve(type).valueForProgress(step / 40.0), 1e-3)
                << type << " at " << step;

    // The exponential curves are not symmetric at their ends: expoOut is already 1 just before the
    // end, while expoIn stops at 0.999.
    EXPECT_EQ(expoOut(0.999f), 1);
    EXPECT_FLOAT_EQ(expoIn(1), 0.999f);
    EXPECT_NEAR(backInOut(0.25f), -0.0438f, 1e-4f);
}

TEST(Easing, OnlySomeCurvesHaveNames) {
    // A name that is not known gives Easing::none instead of an error, even if a curve of that
    // name exists, as with quadOut.
    EXPECT_EQ(EaseUtils::GetEaseByString("expoOut"), Easing::expoOut);
    EXPECT_EQ(EaseUtils::GetEaseByString("quadOut"), Easing::none);
    EXPECT_EQ(EaseUtils::GetEaseByString("SineIn"), Easing::none);
}

TEST(CubicFunction, MotionsEndAtRestWhereTheyShould) {
    // In the first row a speed of 10 is braked by 5, the braking fading to nothing over 4 seconds,
    // which covers 10 * 4 / 3 = 40 / 3. In the fourth the speed points away from the target, so
    // the motion takes no time and is at -9 at once.
    const struct {
        CubicMotion Motion;
        float Duration, End;
    } cases[] = {
        {CubicFunction::AnimateToStandStill(0, 10, -5), 4, 40 / 3.0f},
        {CubicFunction::AnimateToStandStill(7, 0, -5), 0, 7},
        {CubicFunction::AnimateFromTo(0, 9, 3), 9, 9},
        {CubicFunction::AnimateFromTo(0, -9, 3), 0, -9},
        {CubicFunction::AnimateFromTo(1, 5, -2, 2), 2, 5},
        {CubicFunction::AnimateFromTo(1, 5, -2, 0), 0, 1},
    };
    for (const auto& [motion, duration, end] : cases) {
        EXPECT_FLOAT_EQ(motion.Duration, duration);
        // At() holds the end value long after the duration, whereas Evaluate() is the bare cubic
        // and is read just before the end.
        EXPECT_NEAR(motion.At(100), end, 1e-4f);
        EXPECT_NEAR(motion.Function.Evaluate(duration - 0.01f), end, 1e-3f);
    }
}

TEST(RunningAverage, WeighsTheNewestSamples) {
    FloatAverage average;
    for (const float sample : {1, 2, 3})
        average.Add(sample);
    // The weights double with each newer sample: (1 * 1 + 2 * 2 + 4 * 3) / 7.
    EXPECT_FLOAT_EQ(average.Value(), 17 / 7.0f);
    // Ten more samples must push the first three out entirely; merely fading weights would leave
    // about 4.998.
    for (int i = 0; i < 10; ++i)
        average.Add(5);
    EXPECT_FLOAT_EQ(average.Value(), 5);
    average.Clear();
    EXPECT_EQ(average.Value(), 0);
    average.Add(8);
    EXPECT_EQ(average.Value(), 8);
}
