#pragma once

#include "model/state/ARSession.h"
#include "platform/async/Task.h"
#include "platform/render/Camera.h"
#include "platform/tracking/Tracker.h"

namespace Orvex::Bikes::Model::Proxies {

/// Owns the AR session: starts and stops the scene's Tracker, and announces the session's progress and the marker.
/// The tracker is enabled exactly while a session is starting or running.
class ARProxy : public ARSession {
public:
    static constexpr char CONTAINER_NAME[] = "TrackerContainer";
    static constexpr char PLACEMENT_UI_NAME[] = "PlacementUI";
    /// A camera that has given no picture after this many seconds is given up.
    static constexpr float START_TIMEOUT = 10;

    void OnRegister() override;
    void OnRemove() override;

    /// Ends in "ARStarted" or "ARFailed", unless the session is stopped first.
    Task StartAR();
    void StopAR();

    bool IsStarted() const override { return _IsStarted; }
    bool IsStarting() const override { return !_IsStarted && IsTracking(); }
    Orvex::Camera* Camera() const override { return _Camera; }

    /// Never: a session begins without the marker, and "ARMarkerFound" follows "ARStarted" if it is in view.
    bool IsMarkerFound() const override { return false; }
    /// The tracker remembers nothing beyond the marker, so there is nothing to reset.
    void ResetExtendedTracking() override {}

    void ShowUI() override;
    void HideUI() override;

private:
    bool IsTracking() const { return _Tracker && _Tracker->IsEnabled(); }
    void SetTracking(bool aIsOn);
    void AnnounceStart();
    void RegisterTargets();

    QPointer<SceneObject> _TrackerContainer;
    QPointer<Tracker> _Tracker;
    QPointer<Orvex::Camera> _Camera;
    QPointer<SceneObject> _PlacementUI;
    /// Renewed when tracking is switched, which ends the start task and the listening to the targets.
    Lifetime _Session;
    bool _IsStarted = false;
    bool _IsTrackerInitialized = false;
    double _StartTime = Time::Now();
};

} // namespace Orvex::Bikes::Model::Proxies
