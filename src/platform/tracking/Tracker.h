#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/tracking/TrackedPose.h"

#include <QImage>

namespace Orvex {

/// Runs the device camera exactly while it is active and enabled: fills the VideoBackground, keeps the Camera on its
/// own object in step with the real one, and tells the scene's ImageTargets whether the marker is seen.
///
/// This is the side that the scene sees. The one that needs the camera and vision libraries is CameraTracker, in a
/// library of its own.
class Tracker : public Orvex::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class State { Off, Opening, Running, Failed };

    /// Running once the first picture is shown and the camera has its projection.
    State Status() const { return _Status; }

    /// Learns the marker, in the background. Needed once, before the marker can be found.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetContinuousAutoFocus() = 0;

    Event<> Started;
    /// While running: true when the application is put away and the camera rests, false when it returns.
    Event<bool> Paused;

protected:
    virtual void OpenCamera() = 0;
    virtual void CloseCamera() = 0;

    /// A camera picture and the pose found in that very picture.
    struct Sighting {
        QImage Picture;
        std::optional<TrackedPose> Pose;
    };

    /// Takes effect at the start of the next frame, before anything follows the camera: what is drawn over the picture
    /// would swim if it were a frame behind.
    void Present(Sighting aSighting) { _Waiting = std::move(aSighting); }
    void Fail(const QString& aReason);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowWaitingPicture();
    void HandlePause(bool aIsPaused);
    static void SetTargetsFound(bool aIsFound);

    State _Status = State::Off;
    std::optional<Sighting> _Waiting;
    bool _IsMarkerSeen = false;
};

} // namespace Orvex
