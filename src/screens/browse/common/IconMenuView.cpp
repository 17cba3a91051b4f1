/*
 * Builds a grid of icon buttons from the menu entries and fades the picture behind it by tinting
 * it between black and white. Populate returns to black, and FadeBackground runs the fade as a
 * named task that Populate can stop.
 */
#include "screens/browse/common/IconMenuView.h"

#include "baselib/animation/Easing.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char FADE_IMAGE_TASK[] = "FadeImage";
constexpr float FADE_IMAGE_DURATION = 0.6f;

} // namespace

void IconMenuView::Populate() {
    if (_MenuItems.isEmpty() || !_Grid)
        return;
    // A fade-out left running would call OnHideComplete after the new buttons are in place.
    StopTask(FADE_IMAGE_TASK);
    SetBackgroundLevel(0);
    _TextComponents.clear();

    std::vector<GridViewItem*> buttons;
    for (const MenuEntry* entry : _MenuItems) {
        const SceneObject* button = buttons.emplace_back(_Grid->CreateItem(entry->ID))->Object();
        button->Find<ImageElement>("Icon")->SetSource(entry->Icon);
        auto* caption = button->Find<TextElement>("Text");
        caption->SetText(entry->Label);
        // Entries with the same label share one key, so only the last one's caption is kept.
        _TextComponents[entry->Label] = caption;
    }
    _Grid->Object()->SetActive(true);
    _Grid->Populate(std::move(buttons));
    InitButtons();
}

void IconMenuView::Dispose() {
    _Grid->Dispose();
    _TextComponents.clear();
}

void IconMenuView::OnStart() {
    BaseButtonBehavior::OnStart();
    SetBackgroundLevel(0);
}

void IconMenuView::FadeBackground(bool aIsFadeIn) {
    StartTask(FADE_IMAGE_TASK, FadeImage(aIsFadeIn));
}

void IconMenuView::SetBackgroundLevel(float aGrey) {
    if (_Background)
        _Background->SetColor(QColor::fromRgbF(aGrey, aGrey, aGrey));
}

Task IconMenuView::FadeImage(bool aIsFadeIn) {
    const auto setProgress = [=, this](float aTime) {
        // The easing is fast at first: at half time it gives 0.75, so the grey is 0.75 when fading
        // in and 0.25 when fading out.
        const float eased = Vosk::StageLib::Animation::Easing::quadOut(aTime);
        SetBackgroundLevel(aIsFadeIn ? eased : 1 - eased);
    };
    setProgress(0);
    co_await EndOfFrame();
    co_await Animate(FADE_IMAGE_DURATION, setProgress);
    if (!aIsFadeIn)
        OnHideComplete();
}

} // namespace Orvex::Bikes::View::Components
