/*
 * Builds a status record from the annotation a notification carries and hands it on in a second
 * notification, without contacting the service itself. The author, the current item and the status
 * wording come from ReviewManagementProxy, the camera pose from the view's mediator.
 */
#include "reviewtool/annotations/RequestAddAnnotationCommand.h"

#include "baselib/logging/DebugLogger.h"
#include "platform/media/Pictures.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/records/SessionStatus.h"
#include "reviewtool/shell/ReviewToolNotes.h"
#include "reviewtool/view/ViewControllerMediator.h"

namespace Orvex::ReviewTool::Controller::Commands {

using namespace Model::VO;
using Model::Proxies::ReviewManagementProxy;
using Notes::ReviewToolNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;
namespace FileType = Model::Enums::FileType;

namespace {

SessionItemStatusFileVO FileOf(const QImage& aPicture, const QString& aType) {
    // Any type other than SCREENSHOT gets the reference picture's name, so a third file type would
    // need its own case here.
    const QString name = aType == FileType::SCREENSHOT ? "screenshot." : "reference-image.";
    const QByteArray jpeg = EncodeJpeg(aPicture, RequestAddAnnotationCommand::JPEG_QUALITY);
    return {name + "jpg", aType, {}, "data:image/jpg;base64," + QString::fromLatin1(jpeg.toBase64())};
}

} // namespace

void RequestAddAnnotationCommand::Execute(const Notification& aNotification) {
    DebugLogger::Log("RequestAddAnnotationCommand");
    const AnnotationPtr& body = aNotification.Body(ReviewToolNotes::REQUEST_ADD_ANNOTATION);
    if (!body)
        return;
    const AnnotationVO& annotation = *body;
    auto* client = RetrieveProxy<ReviewManagementProxy>();
    SessionItemStatusVO status;
    status.comment = annotation.comments;
    status.creator = client->GetUser().value_or(UserVO());
    // The open session item decides where the status belongs; the annotation's own itemID counts
    // only while no item is open.
    status.siid = client->CurrentSessionItem() ? client->CurrentSessionItem()->_id : annotation.itemID;
    status.status = client->TranslateSessionItemStatus(annotation.sessionItemStatus);
    SessionItemStatusDataVO data;
    if (!annotation.annotatedImage.isNull())
        data.files.push_back(FileOf(annotation.annotatedImage, FileType::SCREENSHOT));
    if (!annotation.referenceImage.isNull())
        data.files.push_back(FileOf(annotation.referenceImage, FileType::REFERENCE_IMAGE));
    // The camera pose travels only with pictures. A status with just a comment leaves data
    // untouched and never asks for the view.
    if (!data.files.empty()) {
        SessionItemStatusCameraDataVO camera;
        auto* view = GetFacade().RetrieveMediator<View::Mediators::ViewControllerMediator>();
        // The mediator, its controller and the pose may each be absent. The camera record then
        // goes out with its default values and the pictures are still sent.
        if (const auto* controller = view ? view->Controller() : nullptr)
            if (const auto& pose = controller->ActiveCameraTransform()) {
                const Vector3 position = pose->Position();
                const Quaternion rotation = pose->Rotation();
                camera = {{position.x, position.y, position.z}, {rotation.x, rotation.y, rotation.z}};
            }
        data.camera = camera;
        status.data = std::move(data);
    }
    SendNotification(ReviewToolNotes::REQUEST_SAVE_SESSION_ITEM_STATUS, status);
}

} // namespace Orvex::ReviewTool::Controller::Commands
