/*
 * Holds the pose that a camera component edits and works out the view geometry for its subclasses:
 * pointer directions, visible height and fitting distance.
 */
#include "showroom/cameras/CameraComponent.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace Orvex::Bikes::View::Components::Cameras {

void CameraComponent::SetCameraTransform(const CameraPose& aPose) {
    // This compares pointers, so changed values within the same pose don't cause a reset.
    if (std::exchange(_Pose, aPose) != aPose)
        Reset();
}

Camera& CameraComponent::InteractionCamera() const {
    return *GetComponent<Camera>();
}

Vector3 CameraComponent::DirectionUnder(const Vector2& aScreenPoint) const {
    return InteractionCamera().ScreenPointToRay(aScreenPoint).Direction;
}

float CameraComponent::ViewHeightAt(float aDistance) const {
    // With a field of view of 90 degrees, tan(45) is 1 and a distance of 5 shows a height of 10.
    return 2 * aDistance * std::tan(glm::radians(_Pose->FieldOfView()) / 2);
}

float CameraComponent::FittingDistance(float aMargin) const {
    const Vector2 screen = Screen::Size();
    // A portrait screen of 1080 x 1920 gives 0.5625, as its width is the limit; landscape gives 1.
    const float narrowing = screen.x < screen.y ? screen.x / screen.y : 1;
    return std::max({_Bounds.Size.x, _Bounds.Size.y, _Bounds.Size.z}) * aMargin / (ViewHeightAt(1) * narrowing);
}

} // namespace Orvex::Bikes::View::Components::Cameras
