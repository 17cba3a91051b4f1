#pragma once

/// The lean that the wipes, cards and panels of the older screens have in common.
namespace Orvex::Bikes::View::Components::Slant {

/// Radians from upright.
inline constexpr float ANGLE = 0.21273170411586761f;

/// Its tangent: how far an edge runs sideways for each unit of height.
inline constexpr float RUN = 0.21599992f;

} // namespace Orvex::Bikes::View::Components::Slant
