#pragma once

#include "platform/math/Math.h"

namespace Orvex {

/// Where the camera is, in scene units. The marker lies on the floor round the origin, its top edge towards +z.
struct TrackedPose {
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
};

} // namespace Orvex
