/*
 * Animates one number between 0 and DEST_VALUE and writes each step both to the field and to the
 * effect.
 */
#include "screens/browse/older/country/SwipeTransition.h"

#include "baselib/animation/Easing.h"

namespace Orvex::Bikes::View::Components {

using Vosk::StageLib::Animation::Easing::expoOut;

namespace {

/// Wiping in and wiping out exclude each other, so they share a name.
constexpr char SWIPE_TASK[] = "Swipe";
constexpr float IN_DURATION = 1.5f;
constexpr float OUT_DURATION = 0.8f;
constexpr float DEST_VALUE = 0.23f;

} // namespace

void SwipeTransition::SetSwipe(float aSwipe) {
    _Swipe = aSwipe;
    _SwipeMaterial->setProperty("_Value", aSwipe);
}

void SwipeTransition::Show(float aStartDelay) {
    StartTask(SWIPE_TASK, AnimateIn(aStartDelay));
}

void SwipeTransition::Hide() {
    // As expoOut rises from 0 to 1, the value falls from 0.23 to 0.
    StartTask(SWIPE_TASK, Animate(OUT_DURATION, [this](float aTime) { SetSwipe((1 - expoOut(aTime)) * DEST_VALUE); }));
}

Task SwipeTransition::AnimateIn(float aDelay) {
    // The value stays as it is during the delay, since SetSwipe is first called by the animation
    // after it.
    co_await Seconds(aDelay);
    co_await Animate(IN_DURATION, [this](float aTime) { SetSwipe(expoOut(aTime) * DEST_VALUE); });
}

} // namespace Orvex::Bikes::View::Components
