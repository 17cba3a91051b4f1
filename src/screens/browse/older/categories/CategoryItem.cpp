/*
 * Moves one panel's thumbnails by the top offset of "Bikes" and fades and scales its "MoreButton".
 * Show runs both in sequence as one task, and HideBikes ends that task and puts everything back to
 * the start.
 */
#include "screens/browse/older/categories/CategoryItem.h"

#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

namespace Easing = Vosk::StageLib::Animation::Easing;

namespace {

constexpr float SHOWN_TOP = -250;
constexpr float RISE_DURATION = 1;
constexpr float POP_DURATION = 0.3f;

// Ten units below the canvas: -1090 for a height of 1080.
float HiddenTop() {
    return -(CanvasSize().y + 10);
}

} // namespace

void CategoryItem::SetMasked(bool aIsMasked) {
    _IsMasked = aIsMasked;
    Q_EMIT maskedChanged();
}

void CategoryItem::Show(float aDelay) {
    StartTask("AnimateIn", AnimateIn(aDelay));
}

void CategoryItem::HideBikes() {
    // A rise still running would lift the thumbnails again at its next step.
    StopAllTasks();
    HideMoreBikeButton();
    SetBikesTop(HiddenTop());
}

void CategoryItem::SetBikesTop(float aOffset) const {
    Element& bikes = Bikes();
    bikes.SetOffsets(bikes.OffsetMin(), {bikes.OffsetMax().x, aOffset});
}

void CategoryItem::SetLabelsActive(bool aIsActive) const {
    for (const SceneObject* thumbnail : Bikes().Children())
        thumbnail->Find("Label")->SetActive(aIsActive);
}

void CategoryItem::ShowMoreBikeButton(float aAmount) const {
    // The button is optional, and it is inactive where all models fit into the panel.
    if (auto* button = Object()->Find<Element>("MoreButton"); button && button->IsActive()) {
        button->SetAlpha(aAmount);
        button->SetLocalScale(Vector2(aAmount));
    }
}

Task CategoryItem::AnimateIn(float aDelay) {
    HideMoreBikeButton();
    SetLabelsActive(false);
    co_await EndOfFrame();
    SetLabelsActive(true);
    SetBikesTop(HiddenTop());
    co_await Seconds(aDelay);
    // HiddenTop is worked out anew at each step, so the start follows a change of the canvas
    // height.
    co_await Animate(RISE_DURATION,
                     [this](float aTime) { SetBikesTop(Lerp(HiddenTop(), SHOWN_TOP, Easing::expoOut(aTime))); });
    co_await Animate(POP_DURATION, [this](float aTime) { ShowMoreBikeButton(Easing::cubicOut(aTime)); });
}

} // namespace Orvex::Bikes::View::Components::ModelsPanel
