#include "showroom/ar/ARProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/localization/TextVO.h"
#include "platform/scene/Scene.h"
#include "showroom/ar/ARTrackableEventHandler.h"

namespace Orvex::Bikes::Model::Proxies {

using Controller::Notes::OrvexBikesNotes;
using View::Components::ARTrackableEventHandler;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

/// Time for the camera to find its exposure before its picture is shown.
constexpr int SETTLING_FRAMES = 15;
constexpr float UI_FADE_DURATION = 0.3f;
constexpr float UI_FADE_DELAY = 0.125f;

} // namespace

void ARProxy::OnRegister() {
    _Tracker = Scene::FindOfType<Tracker>();
    _Camera = _Tracker ? _Tracker->Object()->GetComponentInChildren<Orvex::Camera>() : nullptr;
    if (!_Tracker)
        DebugLogger::LogWarning("No AR tracker found");
    else if (!_Camera)
        DebugLogger::LogWarning("No AR camera found");
    _TrackerContainer = Scene::Find(CONTAINER_NAME);
    _PlacementUI = Scene::Find(PLACEMENT_UI_NAME);
    if (auto* hint = _PlacementUI ? _PlacementUI->GetComponentInChildren<TextElement>() : nullptr)
        SendNotification(OrvexBikesNotes::REGISTER_TEXT, VO::TextVO("APP_AR_PLACEMENT_HINT", hint));
    SetTracking(false);
}

void ARProxy::OnRemove() {
    SetTracking(false);
}

Task ARProxy::StartAR() {
    if (!_Tracker || !_Camera) {
        SendNotification(OrvexBikesNotes::AR_FAILED);
        co_return;
    }
    if (IsTracking()) {
        if (_IsStarted)
            AnnounceStart();
        co_return;
    }
    if (!std::exchange(_IsTrackerInitialized, true)) {
        DebugLogger::Log("Initialising the AR tracker");
        _Tracker->Initialize();
    }

    SendNotification(OrvexBikesNotes::AR_STARTING);
    SetTracking(true);
    RegisterTargets();

    const Token session = _Session.Watch();
    float waited = 0;
    for (int settled = 0; settled < SETTLING_FRAMES || _Tracker->Status() != Tracker::State::Running;) {
        if (_Tracker->Status() == Tracker::State::Failed ||
            (waited > START_TIMEOUT && _Tracker->Status() == Tracker::State::Opening)) {
            SetTracking(false);
            SendNotification(OrvexBikesNotes::AR_FAILED);
            co_return;
        }
        settled += _Tracker->IsInitialized();
        waited += co_await NextFrame();
        if (session.expired() || !_Tracker)
            co_return;
    }
    AnnounceStart();
}

void ARProxy::StopAR() {
    SendNotification(OrvexBikesNotes::AR_STOPPING);
    if (!IsTracking())
        return;
    SetTracking(false);
    SendNotification(OrvexBikesNotes::AR_STOPPED, Time::Now() - _StartTime);
}

void ARProxy::ShowUI() {
    if (!_PlacementUI)
        return;
    _PlacementUI->SetActive(true);
    // It comes in as the AR screen's buttons do, over the camera's picture rather than the last of the screen before.
    if (auto* fade = _PlacementUI->GetComponent<Vosk::StageLib::UI::BaseFadeTransitionBehavior>()) {
        fade->SetAlpha(0);
        fade->Show(UI_FADE_DURATION, UI_FADE_DELAY);
    }
}

void ARProxy::HideUI() {
    if (_PlacementUI)
        _PlacementUI->SetActive(false);
}

void ARProxy::SetTracking(bool aIsOn) {
    _Session.RenewLifetime();
    _IsStarted = false;
    if (_Tracker)
        _Tracker->SetEnabled(aIsOn);
    if (_TrackerContainer)
        _TrackerContainer->SetActive(aIsOn);
    HideUI();
}

void ARProxy::AnnounceStart() {
    // Shown with the camera's picture, not over the screen that is still there while the camera starts. Its marker
    // speaks up as it first wakes, before the session counts as started: the loop below announces what it sees.
    ShowUI();
    _IsStarted = true;
    _StartTime = Time::Now();
    SendNotification(OrvexBikesNotes::AR_STARTED);

    // The view has only now switched to AR, so it has yet to hear of a marker that was in view from the start.
    for (const ARTrackableEventHandler* handler : Scene::FindAllOfType<ARTrackableEventHandler>())
        if (ImageTarget* target = handler->Trackable(); _IsStarted && target && target->IsFound())
            SendNotification(OrvexBikesNotes::AR_MARKER_FOUND, target);
}

void ARProxy::RegisterTargets() {
    const auto announce = [this](const char* aMessage, Note<ImageTarget*> aNotification) {
        return [=, this](ARTrackableEventHandler&, ImageTarget& aTarget) {
            DebugLogger::Log(aMessage);
            if (_IsStarted)
                SendNotification(aNotification, &aTarget);
        };
    };
    for (ARTrackableEventHandler* handler : Scene::FindAllOfType<ARTrackableEventHandler>()) {
        handler->OnTargetFound.Add(&_Session, announce("Target found", OrvexBikesNotes::AR_MARKER_FOUND));
        handler->OnTargetLost.Add(&_Session, announce("Target lost", OrvexBikesNotes::AR_MARKER_LOST));
    }
}

} // namespace Orvex::Bikes::Model::Proxies
