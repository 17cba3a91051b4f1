#include "screens/browse/onboarding/OnBoardingLayout.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr float FADE_DURATION = 0.35f;
constexpr float TITLE_CROSS_DELAY = 0.15f;
constexpr float DESCRIPTION_DELAY = 0.1f;

Task FadeText(TextElement* aText, float aTo) {
    const float from = aText->Color().alphaF();
    co_await Animate(FADE_DURATION, [=](float aTime) { aText->SetColorAlpha(SmoothStep(from, aTo, aTime)); });
}

} // namespace

void OnBoardingLayout::Show(const QString& aTitle, const QString& aDescription, bool aFadeIn, bool aCrossFade) {
    StopAllTasks();
    StartTask(Fade({0, TITLE_CROSS_DELAY, _Title, aTitle, aCrossFade, aFadeIn}));
    StartTask(Fade({DESCRIPTION_DELAY, 0, _Description, aDescription, aCrossFade, aFadeIn}));
}

// A fade-out starts from the opacity that the text has, so that a caption which has already gone does not flash up.
Task OnBoardingLayout::Fade(FadeParams aParams) {
    TextElement* text = aParams.TextComponent;
    if (aParams.FadeIn) {
        text->SetText(aParams.Value);
        text->SetColorAlpha(0);
    }
    co_await Seconds(aParams.Delay);
    co_await FadeText(text, aParams.FadeIn ? 1 : 0);
    if (!aParams.Crossfade)
        co_return;

    co_await Seconds(aParams.CrossDelay);
    text->SetText(aParams.Value);
    text->SetColorAlpha(0);
    co_await FadeText(text, 1);
}

} // namespace Orvex::Bikes::View::Components
