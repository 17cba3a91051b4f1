/*
 * Carries an AR session from the request to its end, one command per step. Starting raises the
 * activity indicator and asks for the camera with a notification that carries a callback; a yes
 * runs the proxy's start task. The started, failed and stopped commands lower the indicator and
 * record the outcome.
 */
#include "showroom/ar/ARCommands.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/state/ApplicationProxy.h"
#include "showroom/ar/ARProxy.h"
#include "showroom/ar/UseCameraRequest.h"

namespace Orvex::Bikes::Controller::Commands {

using namespace Model::Proxies;
using Model::VO::UseCameraRequest;
using Notes::OrvexBikesNotes;

namespace {

// Sent with both the show and the hide notifications, so that they name the same requester.
constexpr char REQUESTER[] = "AR";

void Track(const QString& aAction) {
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, aAction, AnalyticsProxy::GetVariantName());
}

} // namespace

void StartARCommand::Execute(const Notification&) {
    Track("AR");
    SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(REQUESTER));
    // The callback captures the facade and calls a static method, so it doesn't need this command
    // to exist when the answer comes.
    Facade& facade = GetFacade();
    SendNotification(
        OrvexBikesNotes::REQUEST_CAMERA,
        UseCameraRequest{facade.Guard([&facade](const Notification& aAnswer) { OnCameraRequested(facade, aAnswer); })});
}

// Any answer but yes ends in AR_FAILED, which StartAR also sends when the tracker fails, so both
// cases take the same way out.
void StartARCommand::OnCameraRequested(Facade& aFacade, const Notification& aAnswer) {
    if (aAnswer.Name() == UseCameraRequest::RESULT_YES) {
        aFacade.RetrieveProxy<ApplicationProxy>()->RunTask(aFacade.RetrieveProxy<ARProxy>()->StartAR());
        return;
    }
    Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning("No camera access.");
    aFacade.SendNotification(OrvexBikesNotes::AR_FAILED);
}

void RequestCameraCommand::Execute(const Notification& aNotification) {
    // Answer calls the request's callback directly, without a notification through the facade.
    aNotification.Body(OrvexBikesNotes::REQUEST_CAMERA).Answer(UseCameraRequest::RESULT_YES);
}

void ARStartedCommand::Execute(const Notification&) {
    SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, Model::Enums::ApplicationState::AR);
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(REQUESTER));
    Track(AnalyticsProxy::ACTION_AR_START);
}

void ARFailedCommand::Execute(const Notification&) {
    Track("ARFailed");
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(REQUESTER));
    Track(AnalyticsProxy::ACTION_AR_ERROR);
}

void StopARCommand::Execute(const Notification&) {
    // If the tracker isn't enabled, StopAR returns before it sends AR_STOPPED.
    RetrieveProxy<ARProxy>()->StopAR();
}

void ARStoppedCommand::Execute(const Notification& aNotification) {
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(REQUESTER));
    // The body is the time StopAR measured since _StartTime. It goes where Track would put the
    // variant name, hence the direct call.
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_AR_TIME,
                               aNotification.Body(OrvexBikesNotes::AR_STOPPED));
    Track(AnalyticsProxy::ACTION_AR_STOP);
}

} // namespace Orvex::Bikes::Controller::Commands
