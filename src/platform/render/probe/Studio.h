#pragma once

#include <glm/glm.hpp>

namespace Orvex::Probe {

/// The light that reaches the model from a direction in the renderer's frame: y is up and the camera stands at +z.
/// 1 is about the brightness of white paper.
glm::vec3 StudioRadiance(const glm::vec3& aDirection);

} // namespace Orvex::Probe
