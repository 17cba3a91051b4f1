/*
 * Looks at a flag on each update and, when it is set, builds a camera pose from the component's
 * fields and sends it to the "ReviewTool" facade.
 */
#include "reviewtool/view/CameraTransformTestComponent.h"

#include "core/camera/CameraTransform.h"
#include "platform/math/Rotation.h"
#include "platform/mvc/Facade.h"
#include "reviewtool/shell/ReviewToolNotes.h"

#include <QVector3D>

namespace Orvex::ReviewTool::View::Components {

void CameraTransformTestComponent::Update() {
    // Reads and clears the flag in one step, so one setting sends one pose and the flag can be set
    // again.
    if (!std::exchange(UpdateCamera, false))
        return;
    // Each send makes a new pose, so a receiver that keeps the pointer is not touched by later
    // ones. A CameraRotation of (10, 20, 0) goes into FromEuler as (20, 10, 0).
    auto pose = std::make_shared<Bikes::View::Components::Cameras::CameraTransform>();
    pose->SetPosition({CameraPosition.x(), CameraPosition.y(), CameraPosition.z()});
    // The first two angles are swapped, as the poses of the review tool are written.
    pose->SetRotation(FromEuler({CameraRotation.y(), CameraRotation.x(), CameraRotation.z()}));
    pose->SetFieldOfView(FOV);
    Facade::GetInstance("ReviewTool")
        .SendNotification(Controller::Notes::ReviewToolNotes::SET_CAMERA_TRANSFORM,
                          Bikes::View::Components::Cameras::CameraPose(pose));
}

} // namespace Orvex::ReviewTool::View::Components
