#pragma once

#include <glm/common.hpp>

namespace Orvex::Sample {

/// Eases from 0 before `aFrom` to 1 after `aTo`.
inline double Rise(double aTime, double aFrom, double aTo) {
    return glm::smoothstep(aFrom, aTo, aTime);
}

} // namespace Orvex::Sample
