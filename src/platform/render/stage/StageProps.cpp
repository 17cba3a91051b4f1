/*
 * Matches models, geometries and lamps to the items of a shot. Arrange first shows each item
 * through a costume and a geometry, which are found or made on demand, and then lets the costumes
 * hide what the shot left unused. Geometries of ended meshes are freed last, after the costumes
 * have finished the shot.
 */
#include "platform/render/stage/StageProps.h"

#include "platform/render/stage/Handedness.h"

namespace Orvex {

void StageProps::Arrange(const Shot& aShot) {
    for (const Shot::Item& item : aShot.Items)
        CostumeOf(item.Primitive.Material, aShot).Show(item, GeometryOf(item), aShot);
    for (auto& [key, costume] : _Costumes)
        costume.FinishShot();
    ArrangeLamps(aShot.Lamps);
    std::erase_if(_Geometries, [](const auto& aEntry) { return aEntry.first.expired(); });
}

void StageProps::ArrangeLamps(const std::vector<Shot::Lamp>& aLamps) {
    // A shorter list frees the surplus lamps; a longer one adds null entries, which the loop
    // fills.
    _Lamps.resize(aLamps.size());
    for (size_t index = 0; index < aLamps.size(); ++index) {
        std::unique_ptr<QQuick3DObject>& lamp = _Lamps[index];
        if (!lamp)
            lamp = _Workshop.Make("StageLamp", {});
        Place(*lamp, aLamps[index].Placement);
        lamp->setProperty("color", aLamps[index].Color);
        lamp->setProperty("brightness", aLamps[index].Intensity);
        lamp->setProperty("range", aLamps[index].Range);
    }
}

StageGeometry& StageProps::GeometryOf(const Shot::Item& aItem) {
    // A scale of (-1, 1, 1) has determinant -1 and takes slot 1; (-1, -1, 1) has determinant 1, so
    // it mirrors nothing and takes slot 0.
    const bool isMirrored = glm::determinant(aItem.Placement) < 0;
    std::unique_ptr<StageGeometry>& geometry = _Geometries[aItem.Primitive.Mesh][isMirrored];
    if (!geometry) {
        geometry = std::make_unique<StageGeometry>(*aItem.Primitive.Mesh, isMirrored);
        geometry->setParentItem(&_Workshop.Scene());
    }
    return *geometry;
}

StageCostume& StageProps::CostumeOf(const std::shared_ptr<Material>& aMaterial, const Shot& aShot) {
    const auto key = std::pair(aMaterial->Name(), StageCostume::LightingFor(*aMaterial, aShot));
    const auto [first, last] = _Costumes.equal_range(key);
    // The material's own costume comes first, then a spare with the same name and lighting, and a
    // new one only when there is neither.
    auto found = std::find_if(first, last, [&](const auto& aEntry) { return aEntry.second.IsFor(aMaterial); });
    if (found == last)
        found = std::find_if(first, last, [](const auto& aEntry) { return aEntry.second.IsSpare(); });
    // A costume can be neither copied nor moved, so it is built inside the map.
    if (found == last)
        found =
            _Costumes.emplace(std::piecewise_construct, std::tuple(key), std::forward_as_tuple(_Workshop, key.second));
    return found->second;
}

} // namespace Orvex
