#pragma once

#include "sample/bikes/BikeBuilder.h"

namespace Orvex::Sample {

/// In degrees; a positive pitch looks down.
inline glm::vec2 PitchAndYaw(const Viewpoint& aView) {
    const glm::vec3 forward = glm::normalize(aView.Target - aView.Eye);
    return glm::degrees(glm::vec2(-std::asin(forward.y), std::atan2(forward.x, forward.z)));
}

} // namespace Orvex::Sample
