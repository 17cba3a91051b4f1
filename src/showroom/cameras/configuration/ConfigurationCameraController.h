#pragma once

#include "showroom/cameras/CameraController.h"
#include "showroom/cameras/configuration/ConfigurationOrbitComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// The configuring screens' camera: a fixed view that a drag blends into the free orbit, where a pinch zooms too.
class ConfigurationCameraController : public CameraController {
public:
    Event<> OrbitAmountChanged;

    float OrbitAmount() const { return _OrbitComponent->OrbitAmount(); }

    const CameraPose& ReferenceOrbitTransform() const { return _OrbitComponent->ReferenceOrbitTransform; }
    void SetReferenceOrbitTransform(CameraPose aPose) { _OrbitComponent->ReferenceOrbitTransform = std::move(aPose); }

protected:
    void Awake() override;
    bool IsWanted(const CameraComponent& aComponent) const override;

private:
    ConfigurationOrbitComponent* _OrbitComponent = nullptr;
};

} // namespace Orvex::Bikes::View::Components::Cameras
