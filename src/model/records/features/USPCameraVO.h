#pragma once

#include "platform/math/Math.h"

#include <QStringList>

namespace Orvex::Bikes::Model::VO {

/// The pose that a named camera takes for some variants.
struct USPCameraVO {
    QStringList VariantIDs;
    QString CameraID; ///< The name of a camera template.
    float Fov = 0;
    Vector3 Position{0};
    Vector3 Rotation{0}; ///< Euler angles in degrees.
};

} // namespace Orvex::Bikes::Model::VO
