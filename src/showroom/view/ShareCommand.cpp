/*
 * Looks up the view controller through its mediator and sends the share dialog its active render
 * camera, or logs a warning and sends nothing if either is missing.
 */
#include "showroom/view/ShareCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/sharing/ShareImageVO.h"
#include "showroom/view/ViewControllerMediator.h"

namespace Orvex::Bikes::Controller::Commands {

void ShareCommand::Execute(const Notification&) {
    const auto* mediator = GetFacade().RetrieveMediator<View::Mediators::ViewControllerMediator>();
    const auto* view = mediator ? mediator->ViewController() : nullptr;
    if (!view)
        return qWarning("No viewController found.");
    Model::VO::ShareImageVO request{.Camera = view->ActiveRenderCamera()};
    if (!request.Camera)
        return qWarning("No active camera to provide image.");

    // The configuration camera frames the bike off centre, beside the panel.
    if (view->InteractionMode() == View::Enums::InteractionMode::Configuration && !view->IsConfigureExploreMode())
        request.Viewpoint = *View::Components::Viewcontroller::ViewController::DefaultCameraTransform(true, 1);
    // Viewpoint is filled in just for Configuration before the orbit amount reaches 1; otherwise
    // the request adds nothing to the camera.
    SendNotification(Notes::OrvexBikesNotes::SHOW_SHARE_DIALOG, request);
}

} // namespace Orvex::Bikes::Controller::Commands
