/*
 * Admits the zoom once a drag has blended the fixed view fully into the orbit.
 */
#include "showroom/cameras/configuration/ConfigurationCameraController.h"

#include "showroom/cameras/orbit/OrbitZoomComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

void ConfigurationCameraController::Awake() {
    AddPart<OrbitZoomComponent>();
    _OrbitComponent = AddPart<ConfigurationOrbitComponent>();
    _OrbitComponent->OrbitAmountChanged.Add(this, [this] {
        // Comes before the event, so that listeners find the activation already updated.
        UpdateActivation();
        OrbitAmountChanged();
    });
}

// The orbit part is wanted at any amount, since its drag is what raises the amount to 1.
bool ConfigurationCameraController::IsWanted(const CameraComponent& aComponent) const {
    return &aComponent == _OrbitComponent || OrbitAmount() >= 1;
}

} // namespace Orvex::Bikes::View::Components::Cameras
