/*
 * Keeps one shared list of enabled lamps, in the order they were enabled.
 */
#include "platform/render/PointLight.h"

namespace Orvex {

namespace {

std::vector<const PointLight*> shiningLights;

} // namespace

const std::vector<const PointLight*>& PointLight::Shining() {
    return shiningLights;
}

PointLight::~PointLight() {
    // Finds nothing if OnDisable has already run; otherwise it prevents a dangling pointer.
    std::erase(shiningLights, this);
}

void PointLight::OnEnable() {
    shiningLights.push_back(this);
}

void PointLight::OnDisable() {
    std::erase(shiningLights, this);
}

} // namespace Orvex
