#pragma once

#include "core/camera/CameraTransform.h"
#include "platform/math/Bounds.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// One way of editing a controller's pose. The controller adds it to its own object, beside the interaction camera.
class CameraComponent : public Behaviour {
public:
    /// Resets the component when the pose is another one.
    void SetCameraTransform(const CameraPose& aPose);
    void SetBounds(const Bounds& aBounds) { _Bounds = aBounds; }

    virtual void Reset() = 0;

protected:
    Camera& InteractionCamera() const;
    Vector3 DirectionUnder(const Vector2& aScreenPoint) const;

    Vector3 BikeCentre() const { return _Pose->ObjectToWorld(_Bounds.Center); }
    float DistanceToBike() const { return std::max(0.1f, glm::distance(_Pose->Position(), BikeCentre())); }

    /// How much of the world the view shows from bottom to top at that distance.
    float ViewHeightAt(float aDistance) const;

    /// The distance from which the bike's longest side, times aMargin, fills the narrower side of the screen.
    float FittingDistance(float aMargin) const;

    CameraPose _Pose = std::make_shared<CameraTransform>();
    Bounds _Bounds;
};

} // namespace Orvex::Bikes::View::Components::Cameras
