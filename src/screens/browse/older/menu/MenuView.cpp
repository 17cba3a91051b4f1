/*
 * Opens and closes the side menu with tasks that run side by side: the background wipes, the
 * entries fade and the line grows. Show and Hide start them only when _IsVisible changes, but pass
 * each call on to the close button. A closing menu stays active until its wipe has ended, because
 * SwipeOut deactivates the object as its last step.
 */
#include "screens/browse/older/menu/MenuView.h"

#include "baselib/animation/Easing.h"
#include "platform/device/Screen.h"
#include "screens/browse/older/common/Slant.h"

namespace Orvex::Bikes::View::Components {

namespace Easing = Vosk::StageLib::Animation::Easing;

namespace {

/// Wiping in and wiping out exclude each other, so they share a name.
constexpr char SWIPE_TASK[] = "Swipe";
constexpr float SWIPE_DURATION = 0.6f;
constexpr float FADE_IN_DURATION = 0.5f;
constexpr float FADE_IN_STAGGER = 0.05f;
constexpr float FADE_OUT_DURATION = 0.1f;
constexpr float LINE_DELAY = 0.3f;
constexpr float LINE_DURATION = 0.5f;

} // namespace

void MenuView::Show(float, float) {
    if (!std::exchange(_IsVisible, true)) {
        Object()->SetActive(true);
        Rect()->SetAcceptsInput(true);
        // Each entry waits 0.05 s longer than the one before: Title, at index 0, does not wait,
        // and VideoTitle, at index 2, waits 0.1 s.
        FadeItems(FADE_IN_DURATION, 1, FADE_IN_STAGGER);
        StartTask(SWIPE_TASK, SwipeIn());
        StartTask("ScaleLine", ScaleLine());
    }
    CloseButton->Show();
}

void MenuView::Hide(float, float) {
    if (std::exchange(_IsVisible, false)) {
        Rect()->SetAcceptsInput(false);
        FadeItems(FADE_OUT_DURATION, 0, 0);
        StartTask(SWIPE_TASK, SwipeOut());
    }
    CloseButton->Hide();
    // While a wipe out runs, the object has to stay active, and SwipeOut switches it off. With no
    // such task, as when the menu was closed already, it is switched off here.
    if (!IsTaskRunning(SWIPE_TASK))
        Object()->SetActive(false);
}

void MenuView::Awake() {
    _BgMaterial->setProperty("_Color", Background->Color());
    // A value of 1 is the closed end of the wipe: SwipeIn brings it to 0 and SwipeOut back to 1.
    _BgMaterial->setProperty("_Value", 1);
    _BgMaterial->setProperty("_Angle", Slant::ANGLE);
    for (Element* item : AnimatedItems())
        item->SetAlpha(0);
}

std::vector<Element*> MenuView::AnimatedItems() const {
    return {Title, Line, VideoTitle, ContactTitle, BookTitle, SettingsTitle, TermsTitle};
}

void MenuView::FadeItems(float aDuration, float aEndAlpha, float aStagger) {
    for (int i = 0; Element * item : AnimatedItems()) {
        // The name goes by index, so a fade out takes over from the fade in of the same entry.
        StartTask("fadeItem" + QString::number(i),
                  FadeItem({item, aDuration, aEndAlpha, aStagger * static_cast<float>(i)}));
        ++i;
    }
}

// The parameters are taken by value, because the coroutine outlives the call that starts it.
Task MenuView::FadeItem(FadeParams aParams) {
    // Starting from the present alpha lets a fade that was cut short go on without a jump.
    const float from = aParams.Item->Alpha();
    co_await NextFrame();
    if (aParams.StartDelay > 0)
        co_await Seconds(aParams.StartDelay);
    co_await Animate(aParams.Duration, [=](float aTime) {
        aParams.Item->SetAlpha(Lerp(from, aParams.EndAlpha, Easing::sineOut(aTime)));
    });
}

Task MenuView::SwipeIn() {
    co_await EndOfFrame();
    // Measured at each opening, as the device may have been turned.
    _BgMaterial->setProperty("_RectWidth", Screen::Width());
    _BgMaterial->setProperty("_RectHeight", Screen::Height());
    _BgMaterial->setProperty("_Flip", 0);
    co_await Animate(SWIPE_DURATION,
                     [this](float aTime) { _BgMaterial->setProperty("_Value", 1 - Easing::expoOut(aTime)); });
}

Task MenuView::SwipeOut() {
    _BgMaterial->setProperty("_Flip", 1);
    co_await Animate(SWIPE_DURATION,
                     [this](float aTime) { _BgMaterial->setProperty("_Value", Easing::quintOut(aTime)); });
    Object()->SetActive(false);
}

Task MenuView::ScaleLine() {
    // Flattened before the delay, so that the line is not seen at full height before it grows.
    Line->SetLocalScale({1, 0});
    co_await Seconds(LINE_DELAY);
    co_await Animate(LINE_DURATION, [this](float aTime) { Line->SetLocalScale({1, Easing::expoOut(aTime)}); });
}

} // namespace Orvex::Bikes::View::Components
