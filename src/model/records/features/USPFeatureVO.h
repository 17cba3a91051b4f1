#pragma once

#include "core/camera/CameraTransform.h"
#include "model/enums/USPFeatureType.h"
#include "model/records/features/USPCameraVO.h"

#include <optional>

namespace Orvex::Bikes::Model::VO {

/// A feature close-up: a camera pose with texts and an animation. As read from the document its title and description
/// are text keys; USPFeatureProxy::GetFeatures hands out copies with id, texts, camera and template filled in.
struct USPFeatureVO : USPCameraVO {
    QString Id;
    Enums::USPFeatureType Type = Enums::USPFeatureType::Tech;
    QString Title;
    QString Description;
    QString Animation;   ///< The name of the part object whose animation plays.
    QString UIComponent; ///< One of TitleTemplates.
    std::optional<View::Components::Cameras::CameraTransform> Camera;
};

} // namespace Orvex::Bikes::Model::VO
