/*
 * Drives the panel's alpha and input from three states: the drag fades it only while Shown, Hidden
 * keeps it away, and Restoring fades it back in before input returns.
 */
#include "showroom/hints/ConfigureExploreFadeComponent.h"

#include "baselib/animation/Easing.h"

namespace Orvex::Bikes::View::Components::ViewController {

using Vosk::StageLib::Animation::Easing::quartIn;

void ConfigureExploreFadeComponent::SetConfigureExploreFraction(float aValue) {
    // The curve drops early: at a fraction of 0.5 the alpha is 0.5^4, about 0.06.
    if (_State == State::Shown)
        Panel().SetAlpha(quartIn(1 - aValue));
}

void ConfigureExploreFadeComponent::StartConfigureExplore() {
    // A restore still running would otherwise show the panel again during the orbit.
    StopAllTasks();
    SetState(State::Hidden);
}

void ConfigureExploreFadeComponent::StopConfigureExplore() {
    // If no task starts, the panel is shown at once.
    if (_State == State::Hidden && !StartTask(Restore(0.4f)))
        SetState(State::Shown);
}

void ConfigureExploreFadeComponent::OnDisable() {
    if (_State == State::Restoring)
        SetState(State::Shown);
}

Task ConfigureExploreFadeComponent::Restore(float aDuration) {
    SetState(State::Restoring);
    co_await Animate(aDuration, [this](float aFraction) { Panel().SetAlpha(quartIn(aFraction)); });
    SetState(State::Shown);
}

void ConfigureExploreFadeComponent::SetState(State aState) {
    _State = aState;
    Panel().SetAlpha(aState == State::Shown ? 1 : 0);
    Panel().SetAcceptsInput(aState == State::Shown);
}

} // namespace Orvex::Bikes::View::Components::ViewController
