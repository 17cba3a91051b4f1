#pragma once

#include "core/camera/CameraTransform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace Orvex::RenderServer::View::Components {

/// Takes finished pictures of one size with a scene's camera, keeping its targets and the backdrop between them.
class StillCamera {
public:
    /// The scene is drawn at aAntiAliasing times the size and scaled down.
    StillCamera(QSize aSize, int aAntiAliasing);

    /// The scene from exactly aPose, whatever flight aCamera is in; its owner places it again in the next frame.
    QImage Take(Camera& aCamera, const Bikes::View::Components::Cameras::CameraTransform& aPose);

private:
    RenderTexture _Scene;
    RenderTexture _Backdrop;
    RenderTexture _Picture;
};

} // namespace Orvex::RenderServer::View::Components
