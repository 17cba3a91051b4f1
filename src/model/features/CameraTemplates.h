#pragma once

#include "core/camera/CameraTransform.h"
#include "model/records/features/USPCameraVO.h"

namespace Orvex::Bikes::Model::CameraTemplates {

using View::Components::Cameras::CameraTransform;

/// The built-in view of that name. An unknown name is logged and gives the view of the whole bike.
CameraTransform Get(const QString& aName);

/// The template moved to a document's pose. It keeps its near plane, and its field of view if the pose has none.
CameraTransform Posed(CameraTransform aTemplate, const VO::USPCameraVO& aPose);

/// The view from which a bike is configured.
CameraTransform Configuration();

} // namespace Orvex::Bikes::Model::CameraTemplates
