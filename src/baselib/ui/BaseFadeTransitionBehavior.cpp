/*
 * Show and Hide record the wanted state in _IsVisible, and StartFade then replaces any running
 * fade with one towards that state. FinishFade sets the exact end alpha and either gives input
 * back or completes the hide. Completing a hide may switch the object off and then raises Hidden.
 * With fading disabled, Show just activates the object and Hide completes at once.
 */
#include "baselib/ui/BaseFadeTransitionBehavior.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

namespace {

constexpr char FADE_TASK[] = "BaseFade";
constexpr float DEFAULT_DURATION = 0.4f;

} // namespace

float BaseFadeTransitionBehavior::Alpha() const {
    return Rect() ? Rect()->Alpha() : 1;
}

void BaseFadeTransitionBehavior::SetAlpha(float aAlpha) {
    if (Rect())
        Rect()->SetAlpha(aAlpha);
}

void BaseFadeTransitionBehavior::Show(float aDuration, float aStartDelay) {
    _IsVisible = true;
    Object()->SetActive(true);
    if (_FadeEnabled)
        StartFade(aDuration, aStartDelay);
}

void BaseFadeTransitionBehavior::Hide(float aDuration, float aEndDelay) {
    // An ignored Hide leaves _IsVisible as it was and does not raise Hidden.
    if (!Object()->IsActiveInHierarchy())
        return;
    _IsVisible = false;
    if (_FadeEnabled)
        StartFade(aDuration, aEndDelay);
    else
        OnHideComplete();
}

void BaseFadeTransitionBehavior::OnHideComplete() {
    // The object is switched off first, so listeners of Hidden find it in its final state.
    if (_DeactivateAtHide)
        Object()->SetActive(false);
    Hidden();
}

void BaseFadeTransitionBehavior::Start() {
    // Both the platform and StartFade may call this; the flag lets OnStart run for the first of
    // them only.
    if (!std::exchange(_IsStarted, true))
        OnStart();
}

void BaseFadeTransitionBehavior::StartFade(float aDuration, float aDelay) {
    StopTask(FADE_TASK);
    // A view that hides itself in its start step must not undo the Show or Hide that brought the step about.
    if (!_IsStarted && Object()->IsActiveInHierarchy()) {
        const bool isVisible = _IsVisible;
        BaseFadeTransitionBehavior::Start();
        _IsVisible = isVisible;
        if (isVisible)
            Object()->SetActive(true);
    }
    if (!Rect())
        return;
    // Under an inactive parent nothing can run, so a show takes its end state at once.
    if (!StartTask(FADE_TASK, Fade(aDuration < 0 ? DEFAULT_DURATION : aDuration, aDelay)) && _IsVisible)
        FinishFade();
}

Task BaseFadeTransitionBehavior::Fade(float aDuration, float aDelay) {
    // Input ends before the delay, so the element takes no clicks while it waits to fade.
    if (!_IsVisible)
        Rect()->SetAcceptsInput(false);
    // Starts from the present alpha, so a Show at 0.3 during a fade-out rises from 0.3 without a
    // jump, over the full duration.
    const float from = Alpha();
    const float to = _IsVisible ? 1 : 0;
    if (aDelay > 0)
        co_await Seconds(aDelay);
    co_await Animate(aDuration, [=, this](float aTime) { SetAlpha(SmoothStep(from, to, aTime)); });
    FinishFade();
}

void BaseFadeTransitionBehavior::FinishFade() {
    SetAlpha(_IsVisible ? 1 : 0);
    if (_IsVisible)
        Rect()->SetAcceptsInput(true);
    else
        OnHideComplete();
}

} // namespace Vosk::StageLib::UI
