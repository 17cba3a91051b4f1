/*
 * Runs the veil, the progress label and the closing wipe as named tasks. Show and Hide each stop
 * the tasks of the other, and _IsVisible lets them act only on a change. SetProgress moves a
 * target which a separate task counts up to frame by frame. Both ways of hiding end by switching
 * the whole object off, which Show reverses.
 */
#include "screens/browse/loading/LoadingPanel.h"

#include "baselib/animation/Easing.h"
#include "platform/device/Screen.h"

#include <QQuickWindow>

namespace Orvex::Bikes::View::Components::Loading {

namespace {

constexpr char ANIMATE_IN_TASK[] = "AnimateIn";
constexpr char ANIMATE_OUT_TASK[] = "AnimateOut";
constexpr char UPDATE_PROGRESS_TASK[] = "UpdateProgress";
constexpr char FADE_PROGRESS_TASK[] = "FadeProgress";

// A wait shorter than the delay shows no veil at all.
constexpr float FADE_IN_DELAY = 0.25f;
constexpr float FADE_IN_DURATION = 0.5f;
constexpr float FADE_OUT_DURATION = 0.3f;
constexpr float WIPE_DELAY = 1;
constexpr float WIPE_DURATION = 0.8f;
constexpr float WIPE_ANGLE = 0.7f;
constexpr float LABEL_DELAY = 2;
constexpr int LABEL_FADE_FRAMES = 10;

} // namespace

void LoadingPanel::Show() {
    if (std::exchange(_IsVisible, true))
        return;
    // A closing task left running would switch the object off under the new veil. It has to stop
    // before the capture is dropped, since a wipe cut short leaves its picture in place.
    StopTask(ANIMATE_OUT_TASK);
    DropCapture();
    _CurrentProgress = 0;
    if (_ProgressLabel)
        _ProgressLabel->SetActive(false);
    SetBarActive(true);

    ImageElement& panel = BgImage();
    panel.SetColor(QColor::fromRgbF(0, 0, 0, 0.5f));
    panel.SetAlpha(0);
    panel.SetAcceptsInput(true);
    panel.SetActive(true);
    StartTask(ANIMATE_IN_TASK, AnimateIn());
}

void LoadingPanel::Hide(bool aWithSwipe) {
    for (const char* task : {ANIMATE_IN_TASK, UPDATE_PROGRESS_TASK, FADE_PROGRESS_TASK})
        StopTask(task);
    // _IsVisible starts out true, so the first Hide works without a Show before it.
    if (!std::exchange(_IsVisible, false))
        return;
    // The count has just been stopped, so the label jumps to its target: at 63 of 100 it now reads
    // 100%. The zeroed target makes the next SetProgress fade the label in afresh.
    UpdateProgressLabel(std::exchange(_DestProgress, 0));
    _CurrentProgress = 0;
    StartTask(ANIMATE_OUT_TASK, aWithSwipe ? AnimateOutSwipe() : AnimateOut());
}

void LoadingPanel::SetProgress(float aFraction) {
    if (_ProgressLabel && _DestProgress == 0)
        StartTask(FADE_PROGRESS_TASK, FadeProgress());
    _DestProgress = RoundToInt(aFraction * 100);
    // A running count reads the new target by itself. A fraction such as 0.004 rounds to 0 and
    // starts none.
    if (_ProgressLabel && _DestProgress > 0 && !IsTaskRunning(UPDATE_PROGRESS_TASK))
        StartTask(UPDATE_PROGRESS_TASK, UpdateProgress());
}

void LoadingPanel::UpdateProgressLabel(int aProgress) {
    if (_ProgressLabel)
        _ProgressLabel->SetText(QString::number(aProgress) + '%');
}

void LoadingPanel::Start() {
    // Progress may have arrived before this call, and then the label must stay.
    if (_ProgressLabel && !IsTaskRunning(UPDATE_PROGRESS_TASK))
        _ProgressLabel->SetActive(false);
}

void LoadingPanel::SetBarActive(bool aIsActive) {
    _AnimatingLoadingBar->SetActive(aIsActive);
    _AnimatingLoadingBarBg->SetActive(aIsActive);
}

void LoadingPanel::DropCapture() {
    _RenderItem->SetActive(false);
    _RenderItem->SetPicture({});
}

Task LoadingPanel::AnimateIn() {
    co_await Seconds(FADE_IN_DELAY);
    co_await Animate(FADE_IN_DURATION, [this](float aTime) { BgImage().SetAlpha(aTime); });
}

Task LoadingPanel::AnimateOut() {
    BgImage().SetAcceptsInput(false);
    const float from = BgImage().Alpha();
    // The alpha falls from where the fade-in had got to: from 0.5 it reaches zero halfway through,
    // and the clamp holds it there.
    co_await Animate(FADE_OUT_DURATION, [=, this](float aTime) { BgImage().SetAlpha(Clamp01(from - aTime)); });
    Object()->SetActive(false);
}

Task LoadingPanel::AnimateOutSwipe() {
    co_await Seconds(WIPE_DELAY);
    co_await EndOfFrame();
    // Grabbed before anything on the panel is switched off, so the picture can take the panel's
    // place unnoticed.
    const QImage capture = Screen::Window().grabWindow().convertToFormat(QImage::Format_RGB888);
    co_await EndOfFrame();

    _RenderItem->SetPicture(capture);
    // Only the picture may remain, and the background's colour turns clear below, so that the wipe
    // uncovers the screen beneath.
    for (SceneObject* child : Object()->Children())
        child->SetActive(child == _RenderItem);
    SetBarActive(false);
    BgImage().SetColorAlpha(0);
    _RenderItemMaterial->setProperty("_RectWidth", Screen::Width());
    _RenderItemMaterial->setProperty("_RectHeight", Screen::Height());
    _RenderItemMaterial->setProperty("_Angle", WIPE_ANGLE);
    _RenderItemMaterial->setProperty("_Flip", 1);
    co_await Animate(WIPE_DURATION, [this](float aTime) {
        _RenderItemMaterial->setProperty("_Value", Vosk::StageLib::Animation::Easing::expoOut(aTime));
    });

    DropCapture();
    Object()->SetActive(false);
}

Task LoadingPanel::UpdateProgress() {
    _ProgressLabel->SetActive(true);
    // One percent a frame, so 0 to 40 takes 40 frames. A target below the current count leaves the
    // label as it is.
    while (_IsVisible && _CurrentProgress < _DestProgress) {
        UpdateProgressLabel(++_CurrentProgress);
        co_await EndOfFrame();
    }
}

Task LoadingPanel::FadeProgress() {
    _ProgressLabel->SetAlpha(0);
    // Counting goes on while the label is still transparent, so a load that ends within this delay
    // shows no number.
    co_await Seconds(LABEL_DELAY);
    for (int frame = 1; frame <= LABEL_FADE_FRAMES; ++frame) {
        _ProgressLabel->SetAlpha(static_cast<float>(frame) / LABEL_FADE_FRAMES);
        co_await EndOfFrame();
    }
}

} // namespace Orvex::Bikes::View::Components::Loading
