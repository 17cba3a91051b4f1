/*
 * Runs a video's control bar from button clicks, pointer gestures and the player's own events.
 * Start hooks all three up; a button reaches HandleClick with an id, while a press or drag reaches
 * Seek, which moves the player and the progress display together. Update counts frames: one
 * counter holds the display still after a seek, the other hides the bar once playback has gone on
 * undisturbed. SetVisisbleState is the single way to show or hide the bar, and DoShow slides it
 * and hands the taps over to the hit area.
 */
#include "baselib/video/VideoPlayerControls.h"

#include "baselib/animation/Easing.h"
#include "platform/device/Screen.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTime>

using namespace Orvex;

namespace Vosk::StageLib::Video {

namespace {

constexpr double STEP_SECONDS = 15;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr int SEEK_WAIT = 25;

void Switch(SceneObject* aObject, bool aIsActive) {
    if (aObject)
        aObject->SetActive(aIsActive);
}

// Fractions of a second are cut off, so 75.9 gives "01:15".
QString MinutesAndSeconds(double aSeconds) {
    return QTime(0, 0).addSecs(static_cast<int>(aSeconds)).toString("mm:ss");
}

} // namespace

void VideoPlayerControls::Start() {
    ConnectButtons();
    // _IsVisible starts out true, so this call does run a slide. With _IsPrepared still false it
    // lasts 0 seconds, and the bar is gone without being seen to move.
    SetVisisbleState(false);
    if (!_VideoPlayer)
        return;
    if (auto* area = GetComponent<PointerArea>())
        ConnectPointer(*area);
    _VideoPlayer->PrepareCompleted.Add(this, &VideoPlayerControls::HandlePrepared);
    _VideoPlayer->EndReached.Add(this, [this] {
        // Update counts nothing while the player is not playing, so the bar shown here stays until
        // playback resumes.
        SetVisisbleState(true);
        SetPlayState(false);
    });
    _VideoPlayer->SeekCompleted.Add(this, [this] {
        _IsSeeking = false;
        ResetVisibleTimer();
    });
    // A player that was prepared before the handlers were added is dealt with here, by calling the
    // handler directly.
    if (_VideoPlayer->IsPrepared())
        HandlePrepared();
}

void VideoPlayerControls::Update() {
    // The wait starts to run down only when the seek has completed and the finger is up, so a slow
    // seek does not use it up.
    if (_IsSeekWait > 0 && !_IsSeeking && !_IsDragging)
        --_IsSeekWait;
    // Leaving here also holds the hide counter, so a paused or seeking video keeps its bar.
    if (!_IsVisible || !_VideoPlayer || !_VideoPlayer->IsPlaying() || _IsSeeking || _IsSeekWait > 0)
        return;
    UpdateProgress(0);
    if (_IsVisibleWait <= 0)
        SetVisisbleState(false);
    else
        --_IsVisibleWait;
}

void VideoPlayerControls::HandleClick(const QString& aId) {
    if (aId == "play" || aId == "pause")
        SetPlayState(aId == "play");
    else if (aId == "next" || aId == "prev")
        SetStep(aId == "next" ? 1 : -1);
    else if (aId == "fullscreen")
        ToggleFullScreen();
    else if (aId == "showControls")
        SetVisisbleState(true);
    // Each click, whatever its id, gives the bar its full time again.
    ResetVisibleTimer();
}

// The buttons switch even without a player. The small and the big play button show together, and
// the pause button shows in their place during playback.
void VideoPlayerControls::SetPlayState(bool aPlay) {
    Switch(_PauseButton, aPlay);
    Switch(_PlayButton, !aPlay);
    Switch(_BigPlayButton, !aPlay);
    if (_VideoPlayer)
        aPlay ? _VideoPlayer->Play() : _VideoPlayer->Pause();
}

void VideoPlayerControls::SetStep(int aDirection) {
    if (!_VideoPlayer || !_VideoPlayer->IsPrepared())
        return;
    // A step counts from the current time: at 40 seconds, -1 asks for 25 and 1 asks for 55.
    _VideoPlayer->SetCurrentTime(_VideoPlayer->CurrentTime() + aDirection * STEP_SECONDS);
    UpdateProgress(0);
}

void VideoPlayerControls::ToggleFullScreen() {
    // Kept on the first toggle only. Reading it again on the way out would give the landscape
    // orientation set here and lose the one to go back to.
    if (!_OrgScreenOrientation)
        _OrgScreenOrientation = Screen::Orientation();
    _IsFullscreen = !_IsFullscreen;
    Switch(_FullscreenExitButton, _IsFullscreen);
    Switch(_FullscreenButton, !_IsFullscreen);
    Screen::SetOrientation(_IsFullscreen ? ScreenOrientation::LandscapeLeft : *_OrgScreenOrientation);
}

void VideoPlayerControls::SetVisisbleState(bool aVisible) {
    // A call that changes nothing ends here, so it neither restarts the slide nor resets the hide
    // counter.
    if (std::exchange(_IsVisible, aVisible) == aVisible)
        return;
    if (aVisible) {
        UpdateProgress(0);
        // Off before the bar moves in, whereas on the way out DoShow turns it on only after the
        // slide.
        Switch(_HitAreaButton, false);
        ResetVisibleTimer();
    }
    if (_ControlBar)
        _Slide.Start("DoShow", DoShow(aVisible));
}

void VideoPlayerControls::UpdateProgress(float aProgressOverride) const {
    if (!_PlaybackProgressBar || !_ProgressLabel || !_VideoPlayer)
        return;
    const double length = GetVideoLength();
    // An override of 0.25 in a video of 200 seconds shows "00:50", whatever the player reports at
    // that moment.
    const double time = aProgressOverride > 0 ? Clamp01(aProgressOverride) * length : _VideoPlayer->CurrentTime();
    // The length is 0 before the video is prepared, and the test avoids dividing by it.
    const float progress = length > 0 ? Clamp01(static_cast<float>(time / length)) : 0;
    _PlaybackProgressBar->SetLocalScale({progress, 1});
    if (_PlaybackProgressBarCircle && _PlaybackProgress)
        _PlaybackProgressBarCircle->SetAnchoredX(progress * _PlaybackProgress->Width());
    _ProgressLabel->SetText(MinutesAndSeconds(time));
}

void VideoPlayerControls::Seek(Vector2 aCursorPosition) {
    if (!SeekingEnabled || !_VideoPlayer || !_VideoPlayer->CanSetTime() || !_PlaybackProgress)
        return;
    // Set before the player is told to move, so that a SeekCompleted arriving within that call
    // still clears it.
    _IsSeeking = true;
    _IsSeekWait = SEEK_WAIT;
    // The cursor is brought into the progress element's own coordinates, so its x can be measured
    // against the width: 60 on a width of 240 is 0.25 of the video.
    const QPointF point = _PlaybackProgress->mapFromScene(Screen::ToWindow(aCursorPosition));
    const float progress = InverseLerp(0, _PlaybackProgress->Width(), static_cast<float>(point.x()));
    _VideoPlayer->SetCurrentTime(progress * GetVideoLength());
    UpdateProgress(progress);
}

void VideoPlayerControls::ConnectButtons() {
    // Both play buttons share an id, and so do the two fullscreen buttons, because that click is a
    // toggle. Buttons the scene leaves out are null and are skipped.
    const std::pair<Button*, const char*> buttons[] = {{_PlayButton, "play"},
                                                       {_BigPlayButton, "play"},
                                                       {_PauseButton, "pause"},
                                                       {_NextStepButton, "next"},
                                                       {_PrevStepButton, "prev"},
                                                       {_FullscreenButton, "fullscreen"},
                                                       {_FullscreenExitButton, "fullscreen"},
                                                       {_HitAreaButton, "showControls"}};
    for (const auto& [button, id] : buttons)
        if (button)
            button->OnClick.Add(this, std::bind_front(&VideoPlayerControls::HandleClick, this, QString(id)));
}

void VideoPlayerControls::ConnectPointer(PointerArea& aArea) {
    aArea.OnPress.Add(this, [this](Vector2 aPosition) {
        _PressPosition = aPosition;
        Seek(aPosition);
    });
    aArea.OnDrag.Add(this, &VideoPlayerControls::HandleDrag);
    aArea.OnRelease.Add(this, [this](Vector2) {
        // Only a drag paused the video, so only the end of a drag plays it; a mere press leaves
        // the play state alone.
        if (std::exchange(_IsDragging, false))
            SetPlayState(true);
    });
}

void VideoPlayerControls::HandleDrag(Vector2 aPosition) {
    const auto threshold = static_cast<float>(QGuiApplication::styleHints()->startDragDistance());
    // Small tremors of a press are no drag. Once a drag has begun the distance no longer counts,
    // so the pointer may come back to where it started and still seek.
    if (!_VideoPlayer || !_VideoPlayer->IsPrepared() ||
        (!_IsDragging && glm::distance(aPosition, _PressPosition) < threshold))
        return;
    _IsDragging = true;
    _VideoPlayer->Pause();
    Seek(aPosition);
}

void VideoPlayerControls::HandlePrepared() {
    if (_TotalTimeLabel)
        _TotalTimeLabel->SetText(MinutesAndSeconds(GetVideoLength()));
    // Must be set before SetVisisbleState below, since DoShow reads it to choose between a slide
    // and a jump.
    _IsPrepared = true;
    // A seek in the video before this one will never complete.
    _IsSeeking = false;
    SetPlayState(true);
    SetVisisbleState(true);
}

// A bar 80 high moves between -80, out of sight, and 0. It is switched on for the whole slide in
// both directions, and off only after it has slid out.
Task VideoPlayerControls::DoShow(bool aVisible) {
    const float hidden = -_ControlBar->Height();
    const float from = aVisible ? hidden : 0;
    const float to = aVisible ? 0 : hidden;
    _ControlBar->SetActive(true);
    co_await Animate(_IsPrepared ? SLIDE_SECONDS : 0, [=, this](float aTime) {
        _ControlBar->SetAnchoredY(SmoothStep(from, to, Animation::Easing::quadOut(aTime)));
    });
    _ControlBar->SetActive(aVisible);
    Switch(_HitAreaButton, !aVisible);
}

} // namespace Vosk::StageLib::Video
