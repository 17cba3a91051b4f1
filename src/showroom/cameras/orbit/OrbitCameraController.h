#pragma once

#include "showroom/cameras/CameraController.h"
#include "showroom/cameras/orbit/OrbitRotateComponent.h"
#include "showroom/cameras/orbit/OrbitZoomComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// The explore screen's camera: one finger orbits the bike and two pinch closer or farther.
class OrbitCameraController : public CameraController {
public:
    /// The end of a drag, and the type OrbitRotateComponent::END_ROTATE.
    Event<const MonoTouchEventArgs&, const QString&> OnGesture;

    float MinTargetDistance() const { return _ZoomComponent->MinTargetDistance(); }
    float MaxTargetDistance() const { return _ZoomComponent->MaxTargetDistance(); }

protected:
    void Awake() override {
        AddPart<OrbitRotateComponent>()->OnGesture.Add(this, std::ref(OnGesture));
        _ZoomComponent = AddPart<OrbitZoomComponent>();
    }

private:
    OrbitZoomComponent* _ZoomComponent = nullptr;
};

} // namespace Orvex::Bikes::View::Components::Cameras
