#pragma once

#include "showroom/cameras/CameraController.h"
#include "showroom/cameras/feature/FeatureMoveComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// The camera of the close-ups: it gives a little under a finger, and a swipe asks for the next or previous feature.
class FeatureCameraController : public CameraController {
public:
    Event<> SelectNext;
    Event<> SelectPrevious;

protected:
    void Awake() override {
        auto* move = AddPart<FeatureMoveComponent>();
        move->SelectNext.Add(this, std::ref(SelectNext));
        move->SelectPrevious.Add(this, std::ref(SelectPrevious));
    }
};

} // namespace Orvex::Bikes::View::Components::Cameras
