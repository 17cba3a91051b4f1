#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Orvex {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

constexpr float Clamp01(float aValue) {
    return std::clamp(aValue, 0.0f, 1.0f);
}

/// Linear blend of numbers or vectors; the fraction is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& aFrom, const T& aTo, float aFraction) {
    return aFrom + (aTo - aFrom) * Clamp01(aFraction);
}

constexpr float Lerp(float aFrom, float aTo, float aFraction) {
    return Lerp<float>(aFrom, aTo, aFraction);
}

/// Where aValue lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float aFrom, float aTo, float aValue) {
    return aFrom == aTo ? 0 : Clamp01((aValue - aFrom) / (aTo - aFrom));
}

/// A blend that starts and ends at rest; the fraction is clamped to 0..1.
constexpr float SmoothStep(float aFrom, float aTo, float aFraction) {
    const float u = Clamp01(aFraction);
    return Lerp(aFrom, aTo, u * u * (3 - 2 * u));
}

/// aValue wrapped into [0, aLength).
inline float Repeat(float aValue, float aLength) {
    const float wrapped = aValue - std::floor(aValue / aLength) * aLength;
    return wrapped >= 0 && wrapped < aLength ? wrapped : 0;
}

/// The shortest signed turn from one angle to another, in degrees within (-180, 180].
inline float DeltaAngle(float aFrom, float aTo) {
    const float delta = Repeat(aTo - aFrom, 360);
    return delta > 180 ? delta - 360 : delta;
}

/// Rounds to the nearest whole number, halves to even.
inline int RoundToInt(double aValue) {
    return static_cast<int>(std::lrint(aValue));
}

/// The unit vector along aVector; a zero vector stays zero.
template <class Vector>
Vector Normalized(const Vector& aVector) {
    const float length = glm::length(aVector);
    return length > 1e-5f ? aVector / length : Vector(0);
}

} // namespace Orvex
