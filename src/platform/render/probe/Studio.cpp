#include "Studio.h"

#include <array>

namespace Orvex::Probe {

namespace {

/// A rectangular lamp that faces the model, or a black flag. Angles are degrees; the azimuth runs from the camera to
/// its right.
class Panel {
public:
    Panel(float aAzimuth, float aElevation, glm::vec2 aSize, float aSoftness, glm::vec3 aRadiance)
        : _HalfSize(glm::tan(glm::radians(aSize) / 2.0f)), _Softness(aSoftness), _Radiance(aRadiance) {
        const float azimuth = glm::radians(aAzimuth);
        const float elevation = glm::radians(aElevation);
        _Across = {std::cos(azimuth), 0, -std::sin(azimuth)};
        _Towards = {std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
                    std::cos(azimuth) * std::cos(elevation)};
        _Up = glm::cross(_Towards, _Across);
    }

    glm::vec3 Cover(const glm::vec3& aDirection, const glm::vec3& aBehind) const {
        const float depth = glm::dot(aDirection, _Towards);
        if (depth <= 0)
            return aBehind;
        const glm::vec2 place = glm::vec2(glm::dot(aDirection, _Across), glm::dot(aDirection, _Up)) / depth / _HalfSize;
        const glm::vec2 inside = glm::smoothstep(glm::vec2(0), glm::vec2(_Softness), 1.0f - glm::abs(place));
        // Cloth is brightest in its middle, which draws a gradient through each highlight.
        return glm::mix(aBehind, _Radiance * (1 - 0.3f * glm::dot(place, place)), inside.x * inside.y);
    }

private:
    glm::vec3 _Towards;
    glm::vec3 _Across;
    glm::vec3 _Up;
    glm::vec2 _HalfSize;
    float _Softness;
    glm::vec3 _Radiance;
};

const std::array PANELS{
    Panel(0, 72, {100, 26}, 0.1f, {11.0f, 11.0f, 11.0f}),   // overhead
    Panel(-48, 24, {40, 18}, 0.15f, {15.0f, 14.7f, 14.1f}), // key
    Panel(38, 12, {64, 9}, 0.25f, {7.0f, 7.2f, 7.6f}),      // fill
    Panel(108, 18, {10, 56}, 0.25f, {13.0f, 13.3f, 14.0f}), // right edge
    Panel(-116, 16, {9, 52}, 0.25f, {10.0f, 10.0f, 10.3f}), // left edge
    Panel(180, 40, {60, 9}, 0.3f, {3.0f, 3.0f, 3.1f}),      // back
};

/// A pale floor under dim walls: the line between them is what makes chrome read as chrome.
glm::vec3 Room(const glm::vec3& aDirection) {
    const float wall = glm::mix(0.06f, 0.35f, glm::smoothstep(0.0f, 0.7f, aDirection.y));
    const float backdrop = 0.5f * glm::smoothstep(0.3f, 0.95f, -aDirection.z);
    const float floor = glm::mix(0.9f, 0.25f, glm::smoothstep(0.05f, 0.9f, -aDirection.y));
    return glm::vec3(0.98f, 0.99f, 1.02f) *
           glm::mix(floor, wall + backdrop, glm::smoothstep(-0.07f, -0.01f, aDirection.y));
}

} // namespace

glm::vec3 StudioRadiance(const glm::vec3& aDirection) {
    glm::vec3 radiance = Room(aDirection);
    for (const Panel& panel : PANELS)
        radiance = panel.Cover(aDirection, radiance);
    return radiance;
}

} // namespace Orvex::Probe
