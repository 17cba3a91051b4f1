/*
 * Turns review notifications into calls on the proxies and into further notifications. Three of
 * the commands handle both a request and its answer, and tell them apart by the notification's
 * name: the request goes to ReviewManagementProxy, the answer updates the rest of the application.
 * Approving takes two commands, since the first only builds a status and sends it on as a save
 * request. The commands keep no state of their own.
 */
#include "reviewtool/review/ReviewCommands.h"

#include "baselib/logging/DebugLogger.h"
#include "core/camera/CameraDataProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "reviewtool/annotations/AnnotationsProxy.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/records/SessionStatus.h"
#include "reviewtool/shell/ApplicationState.h"
#include "reviewtool/shell/CommandLog.h"
#include "reviewtool/shell/ReviewToolNotes.h"

#include <QLocale>

namespace Orvex::ReviewTool::Controller::Commands {

using namespace Model::VO;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Model::Proxies::AnnotationsProxy;
using Model::Proxies::ReviewManagementProxy;
using Notes::ReviewToolNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

void SelectSessionItemCommand::Execute(const Notification& aNotification) {
    LogCommandRun("SelectSessionItemCommand", aNotification);
    const bool isRequest = aNotification.Name() == ReviewToolNotes::REQUEST_SELECT_SESSION_ITEM;
    const SessionItemPtr& item = aNotification.Body(isRequest ? ReviewToolNotes::REQUEST_SELECT_SESSION_ITEM
                                                              : ReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED);
    if (!item)
        return;
    // A request only sets the current item. The scene is touched in the other case alone, so
    // background and parts follow the item that was announced as current.
    if (isRequest) {
        RetrieveProxy<ReviewManagementProxy>()->SetCurrentSessionItem(item);
        return;
    }
    const SessionItemDataConfigurationVO& configuration = item->data.configuration;
    SendNotification(ReviewToolNotes::SET_SCENE_BACKGROUND, configuration.universe);
    SendNotification(ReviewToolNotes::UPDATE_BIKE_CONFIG, configuration.parts);
}

void RequestSetCameraPresetCommand::Execute(const Notification& aNotification) {
    LogCommandRun("RequestSetCameraPresetCommand", aNotification);
    const QString& preset = aNotification.Body(ReviewToolNotes::REQUEST_SET_CAMERA_PRESET);
    bool isNumber = false;
    // The parse is only a check: its number is dropped and GetCamera receives the text. The fixed
    // US locale accepts "22.5" whatever the system's own locale is, while "front" or an empty
    // preset ends the command here.
    QLocale(QLocale::English, QLocale::UnitedStates).toFloat(preset, &isNumber);
    if (!isNumber)
        return;
    const auto pose = RetrieveProxy<Core::Model::Proxies::CameraDataProxy>()->GetCamera(preset);
    SendNotification(ReviewToolNotes::SET_CAMERA_TRANSFORM,
                     std::make_shared<Bikes::View::Components::Cameras::CameraTransform>(pose));
}

void RequestApproveSessionItemCommand::Execute(const Notification& aNotification) {
    DebugLogger::Log("RequestApproveSessionItemCommand");
    auto* client = RetrieveProxy<ReviewManagementProxy>();
    const SessionItemPtr& body = aNotification.Body(ReviewToolNotes::REQUEST_APPROVE_SESSION_ITEM);
    // A null body stands for the current item; when there is none either, nothing is sent.
    const SessionItemPtr item = body ? body : client->CurrentSessionItem();
    if (!item)
        return;
    SessionItemStatusVO status;
    // Without a user in the proxy, the creator is a default UserVO with empty fields.
    status.creator = client->GetUser().value_or(UserVO());
    status.siid = item->_id;
    status.status = client->TranslateSessionItemStatus(Model::Enums::SessionItemStatus::APPROVED);
    SendNotification(ReviewToolNotes::REQUEST_SAVE_SESSION_ITEM_STATUS, status);
}

void SaveSessionItemStatusCommand::Execute(const Notification& aNotification) {
    LogCommandRun("SaveSessionItemStatusCommand", aNotification);
    auto* client = RetrieveProxy<ReviewManagementProxy>();
    if (aNotification.Name() == ReviewToolNotes::REQUEST_SAVE_SESSION_ITEM_STATUS) {
        // The request only posts the status. The annotation is made from the body of
        // SESSION_ITEM_STATUS_CREATED, not from what was posted.
        client->CreateSessionItemStatus(aNotification.Body(ReviewToolNotes::REQUEST_SAVE_SESSION_ITEM_STATUS));
        return;
    }
    const AnnotationPtr annotation =
        client->ConvertStatusToAnnotation(aNotification.Body(ReviewToolNotes::SESSION_ITEM_STATUS_CREATED));
    if (annotation)
        RetrieveProxy<AnnotationsProxy>()->AddAnnotation(annotation);
    // Sent after AddAnnotation, so that a listener that looks in AnnotationsProxy can find the new
    // entry.
    SendNotification(ReviewToolNotes::ANNOTATION_CREATED, annotation);
}

void SessionFinishCommand::Execute(const Notification& aNotification) {
    LogCommandRun("SessionFinishCommand", aNotification);
    if (aNotification.Name() == ReviewToolNotes::SESSION_FINISHED) {
        // The same "finish" string goes out with the show and the hide notification, so change
        // both together.
        SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString("finish"));
        SendNotification(ReviewToolNotes::SET_APPLICATION_STATE, Model::Enums::ApplicationState::SessionList);
        return;
    }
    const SessionPtr& session = aNotification.Body(ReviewToolNotes::REQUEST_SESSION_FINISH);
    if (!session)
        return;
    SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString("finish"));
    RetrieveProxy<ReviewManagementProxy>()->SetSessionFinished(*session);
}

} // namespace Orvex::ReviewTool::Controller::Commands
