#pragma once

#include "showroom/cameras/CameraComponent.h"
#include "showroom/cameras/ICameraController.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// What the controllers share: they own a pose, hand it and the bike's box to their components, and switch and destroy
/// them together. Add one to an active 3D node that has a Camera; its components are made when it awakes.
class CameraController : public Behaviour, public ICameraController {
public:
    const CameraPose& CameraTransform() const override { return _Pose; }
    void SetCameraTransform(CameraPose aPose) override;
    const Orvex::Bounds& Bounds() const override { return _Bounds; }
    void SetBounds(const Orvex::Bounds& aBounds) override;
    void Disable() override { SetEnabled(false); }
    void Enable() override { SetEnabled(true); }

protected:
    template <class Component>
    Component* AddPart() {
        auto* component = Object()->AddComponent<Component>();
        component->SetEnabled(false);
        component->SetBounds(_Bounds);
        component->SetCameraTransform(_Pose);
        _Components.push_back(component);
        return component;
    }

    /// Runs on a new pose before the components get it.
    virtual void PreparePose() {}
    virtual bool IsWanted(const CameraComponent&) const { return true; }
    void UpdateActivation();

    void OnEnable() override { UpdateActivation(); }
    void OnDisable() override { UpdateActivation(); }
    void OnDestroy() override;

    CameraPose _Pose = std::make_shared<Cameras::CameraTransform>();

private:
    Orvex::Bounds _Bounds;
    std::vector<CameraComponent*> _Components;
};

} // namespace Orvex::Bikes::View::Components::Cameras
