#pragma once

#include "showroom/rendering/TextureOverlayComponent.h"

namespace Orvex::Bikes::View::Components::ViewController {

/// Cross-fades from one camera to another, and then hands the first camera's target to the second.
class CameraBlendComponent : public Behaviour {
public:
    /// Without a duration it is a cut in the next frame. Reversing the running blend goes back from where it stands.
    void StartBlend(Camera& aFrom, Camera& aTo, float aDuration);
    void StopBlend();

    /// The camera that draws into the real target while a blend runs; else null.
    Camera* ActiveCamera() const { return _FromCamera; }
    float CurrentBlend() const { return _CurrentBlend; }

protected:
    void Update() override;

private:
    void ShowBlend(float aAlpha) const;

    QPointer<Camera> _FromCamera;
    QPointer<Camera> _ToCamera;
    QPointer<TextureOverlayComponent> _Overlay;
    float _Elapsed = 0;
    float _Duration = 0;
    float _StartBlend = 0;
    float _CurrentBlend = 0;
};

} // namespace Orvex::Bikes::View::Components::ViewController
