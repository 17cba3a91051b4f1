#pragma once

#include "platform/render/Cubemap.h"
#include "platform/render/Material.h"

#include <span>

namespace AssetProject {

struct ReflectionMap {
    Orvex::Cubemap Cubemap;
    /// It serves materials that are at least this shiny.
    float Threshold = 0;
};

/// Surroundings to light materials with. They must outlive their use: a material does not keep its cube maps alive.
struct LightingSettings {
    static bool AppliesTo(const Orvex::Material& aMaterial);

    void ApplyTo(Orvex::Material& aMaterial) const;
    void ApplyTo(std::span<const std::shared_ptr<Orvex::Material>> aMaterials) const;

    /// The first map whose threshold is reached; null when there is none.
    Orvex::Cubemap ReflectionMapFor(float aShininess) const;

    /// The diffuse light.
    Orvex::Cubemap LightingMap;
    /// The highest threshold first.
    std::vector<ReflectionMap> ReflectionMaps;
};

/// Names the settings that a set of assets is to be lit with.
struct ApplyLighting {
    std::shared_ptr<AssetProject::LightingSettings> LightingSettings;
};

} // namespace AssetProject
