#pragma once

#include "core/camera/CameraTransform.h"
#include "platform/render/Camera.h"

#include <QPointer>

namespace Orvex::Bikes::Model::VO {

/// What to take a picture of.
struct ShareImageVO {
    QPointer<Orvex::Camera> Camera;
    /// A pose to render from instead of the camera's own.
    std::optional<View::Components::Cameras::CameraTransform> Viewpoint;
};

} // namespace Orvex::Bikes::Model::VO
