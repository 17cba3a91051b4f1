#pragma once

#include <array>
#include <memory>

#include "platform/render/RenderTexture.h"

namespace Orvex {

/// Surroundings as seen from one point: a texture with the six faces of a cube side by side.
using Cubemap = std::shared_ptr<RenderTexture>;

/// The faces are the views along +x, -x, +y, -y, +z and -z; each is scaled to the size of the first.
Cubemap MakeCubemap(const std::array<QImage, 6>& aFaces);

/// The properties that every lit Material has, the last two only under a clear coat. One that is given a light cube is
/// lit by its cube maps instead of the studio. A material does not keep them alive.
namespace CubeLighting {

inline constexpr char LIGHT_CUBE[] = "_LightCube";
inline constexpr char CUBE[] = "_Cube";
/// From 0, matt, to 1, a mirror.
inline constexpr char SHININESS[] = "_Shininess";
inline constexpr char BASE_CUBE[] = "_BaseCube";
inline constexpr char BASE_SHININESS[] = "_BaseShininess";

} // namespace CubeLighting

} // namespace Orvex
