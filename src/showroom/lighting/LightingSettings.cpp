/*
 * Puts the cube maps of one lighting setup into materials, going by the properties each material
 * has. AppliesTo tells beforehand whether ApplyTo would set anything; both read the LAYERS table,
 * so a further reflecting layer needs just a row there.
 */
#include "showroom/lighting/LightingSettings.h"

using namespace Orvex;

namespace AssetProject {

namespace {

struct ReflectingLayer {
    bool IsIn(const Material& aMaterial) const {
        // Both are needed, because the shininess picks the map that goes into the cube.
        return aMaterial.HasProperty(Cube) && aMaterial.HasProperty(Shininess);
    }

    const char* Cube;
    const char* Shininess;
};

constexpr ReflectingLayer LAYERS[] = {{CubeLighting::CUBE, CubeLighting::SHININESS},
                                      {CubeLighting::BASE_CUBE, CubeLighting::BASE_SHININESS}};

} // namespace

bool LightingSettings::AppliesTo(const Material& aMaterial) {
    return aMaterial.HasProperty(CubeLighting::LIGHT_CUBE) ||
           std::ranges::any_of(LAYERS, [&](const ReflectingLayer& aLayer) { return aLayer.IsIn(aMaterial); });
}

void LightingSettings::ApplyTo(Material& aMaterial) const {
    if (aMaterial.HasProperty(CubeLighting::LIGHT_CUBE))
        aMaterial.SetTexture(CubeLighting::LIGHT_CUBE, LightingMap);
    for (const ReflectingLayer& layer : LAYERS)
        if (layer.IsIn(aMaterial))
            aMaterial.SetTexture(layer.Cube, ReflectionMapFor(aMaterial.GetFloat(layer.Shininess)));
}

void LightingSettings::ApplyTo(std::span<const std::shared_ptr<Material>> aMaterials) const {
    for (const auto& material : aMaterials)
        ApplyTo(*material);
}

Cubemap LightingSettings::ReflectionMapFor(float aShininess) const {
    // With thresholds 0.8, 0.4 and 0, a shininess of 0.5 takes the second map. In rising order the
    // 0 would win every time.
    const auto found =
        std::ranges::find_if(ReflectionMaps, [=](const ReflectionMap& aMap) { return aMap.Threshold <= aShininess; });
    return found == ReflectionMaps.end() ? nullptr : found->Cubemap;
}

} // namespace AssetProject
