#pragma once

#include "core/camera/CameraTransform.h"

#include <optional>

#include <QString>

namespace Orvex::Bikes::Model::VO {

/// A feature of a variant, as the feature slider shows it.
struct FeatureVO {
    QString Id;
    QString TitleText;
    QString DescriptionText;
    QString UIComponent; ///< One of TitleTemplates.
    std::optional<View::Components::Cameras::CameraTransform> Camera;
};

} // namespace Orvex::Bikes::Model::VO
