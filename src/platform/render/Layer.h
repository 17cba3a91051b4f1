#pragma once

#include <cstdint>

namespace Orvex {

/// Every 3D node is on one layer; a camera draws the layers of its culling mask.
enum class Layer { Default, UI, Bike, ExploreOnly };

using LayerMask = std::uint32_t;

constexpr LayerMask ALL_LAYERS = ~LayerMask(0);

constexpr LayerMask MaskOf(Layer aLayer) {
    return LayerMask(1) << static_cast<int>(aLayer);
}

} // namespace Orvex
