#pragma once

#include "platform/media/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"

namespace Orvex {
enum class ScreenOrientation;
}

namespace Vosk::StageLib::Video {

/// The control bar of a video. It starts the video once that is prepared, slides away after a while of playback and
/// comes back when the picture is tapped.
///
/// It sits on the PointerArea that seeks, which may lie inside the bar. VideoControlBar.qml is a complete one.
class VideoPlayerControls : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool seekingEnabled MEMBER SeekingEnabled)
    Q_PROPERTY(Orvex::VideoPlayer* videoPlayer MEMBER _VideoPlayer)
    Q_PROPERTY(Orvex::Element* controlBar MEMBER _ControlBar)
    /// The whole length of the progress bar, its filled part (pivot at the left) and the knob (anchored at the left).
    Q_PROPERTY(Orvex::Element* playbackProgress MEMBER _PlaybackProgress)
    Q_PROPERTY(Orvex::Element* playbackProgressBar MEMBER _PlaybackProgressBar)
    Q_PROPERTY(Orvex::Element* playbackProgressBarCircle MEMBER _PlaybackProgressBarCircle)
    Q_PROPERTY(Orvex::TextElement* progressLabel MEMBER _ProgressLabel)
    Q_PROPERTY(Orvex::TextElement* totalTimeLabel MEMBER _TotalTimeLabel)
    Q_PROPERTY(Orvex::Button* playButton MEMBER _PlayButton)
    Q_PROPERTY(Orvex::Button* pauseButton MEMBER _PauseButton)
    Q_PROPERTY(Orvex::Button* nextStepButton MEMBER _NextStepButton)
    Q_PROPERTY(Orvex::Button* prevStepButton MEMBER _PrevStepButton)
    Q_PROPERTY(Orvex::Button* fullscreenButton MEMBER _FullscreenButton)
    Q_PROPERTY(Orvex::Button* fullscreenExitButton MEMBER _FullscreenExitButton)
    Q_PROPERTY(Orvex::Button* bigPlayButton MEMBER _BigPlayButton)
    /// Covers the picture while the bar is hidden.
    Q_PROPERTY(Orvex::Button* hitAreaButton MEMBER _HitAreaButton)

public:
    /// Frames of undisturbed playback after which the bar hides.
    static constexpr int VISIBLE_TIME = 180;

    bool SeekingEnabled = true;

    /// "play", "pause", "next", "prev", "fullscreen" or "showControls".
    void HandleClick(const QString& aId);
    void SetPlayState(bool aPlay);
    void SetStep(int aDirection);
    void ToggleFullScreen();
    void SetVisisbleState(bool aVisible);
    void ResetVisibleTimer() { _IsVisibleWait = VISIBLE_TIME; }

    /// Seconds; 0 until the video is prepared.
    double GetVideoLength() const { return _VideoPlayer ? _VideoPlayer->Length() : 0; }

    /// Shows that share of the video, or with 0 where the player is.
    void UpdateProgress(float aProgressOverride) const;
    void Seek(Orvex::Vector2 aCursorPosition);

protected:
    void Start() override;
    void Update() override;

private:
    void ConnectButtons();
    void ConnectPointer(Orvex::PointerArea& aArea);
    void HandleDrag(Orvex::Vector2 aPosition);
    void HandlePrepared();
    Orvex::Task DoShow(bool aVisible);

    QPointer<Orvex::VideoPlayer> _VideoPlayer;
    Orvex::Element* _ControlBar = nullptr;
    Orvex::Element* _PlaybackProgress = nullptr;
    Orvex::Element* _PlaybackProgressBar = nullptr;
    Orvex::Element* _PlaybackProgressBarCircle = nullptr;
    Orvex::TextElement* _ProgressLabel = nullptr;
    Orvex::TextElement* _TotalTimeLabel = nullptr;
    Orvex::Button* _PlayButton = nullptr;
    Orvex::Button* _PauseButton = nullptr;
    Orvex::Button* _NextStepButton = nullptr;
    Orvex::Button* _PrevStepButton = nullptr;
    Orvex::Button* _FullscreenButton = nullptr;
    Orvex::Button* _FullscreenExitButton = nullptr;
    Orvex::Button* _BigPlayButton = nullptr;
    Orvex::Button* _HitAreaButton = nullptr;

    /// Not the behaviour's own tasks, which cannot start inside a bar that is switched off.
    Orvex::TaskRunner _Slide;
    Orvex::Vector2 _PressPosition{0};
    int _IsVisibleWait = VISIBLE_TIME;
    /// Frames for which the progress stays where a seek put it.
    int _IsSeekWait = 0;
    bool _IsVisible = true;
    bool _IsSeeking = false;
    bool _IsDragging = false;
    bool _IsFullscreen = false;
    bool _IsPrepared = false;
    std::optional<Orvex::ScreenOrientation> _OrgScreenOrientation;
};

} // namespace Vosk::StageLib::Video
