#pragma once

#include "platform/render/Camera.h"

namespace Orvex::Bikes::View::Components::ViewController {

/// Reports each time the camera of its object has rendered.
class CameraRenderedEventComponent : public Behaviour {
public:
    Event<Camera&> CameraRendered;

protected:
    void Awake() override {
        if (auto* camera = GetComponent<Camera>())
            camera->PostRender.Add(this, [this, camera](RenderTexture&) { CameraRendered(*camera); });
    }
};

} // namespace Orvex::Bikes::View::Components::ViewController
