/*
 * Keeps a sphere in step with the PointLight beside it. Awake makes the child node, which the
 * other lifecycle methods switch on and off and finally destroy, while Update polls the light and
 * the material. A new LightMaterial leads to a private copy and a new renderer, and Glow writes to
 * that copy alone, so a material shared by several lights does not take on the colour of one.
 */
#include "showroom/lighting/LightMesh.h"

#include <glm/gtc/color_space.hpp>

using namespace Orvex;

namespace AssetProject {

namespace {

/// One metre across.
std::shared_ptr<const Mesh> MakeSphere() {
    constexpr std::uint32_t RINGS = 12;
    constexpr std::uint32_t SIDES = 24;
    auto sphere = std::make_shared<Mesh>();
    // Thirteen rings of 24 vertices, 312 in all, run from the top pole to the bottom one. The last
    // ring starts no band of triangles, and the modulo joins side 23 to side 0 to close the seam.
    for (std::uint32_t ring = 0; ring <= RINGS; ++ring) {
        for (std::uint32_t side = 0; side < SIDES; ++side) {
            const float down = glm::radians(180.0f * float(ring) / RINGS);
            const float round = glm::radians(360.0f * float(side) / SIDES);
            const Vector3 normal(std::sin(down) * std::cos(round), std::cos(down), std::sin(down) * std::sin(round));
            sphere->Normals.push_back(normal);
            sphere->Positions.push_back(normal / 2.0f);
            const std::uint32_t here = ring * SIDES + side;
            const std::uint32_t next = ring * SIDES + (side + 1) % SIDES;
            if (ring < RINGS)
                sphere->Indices.insert(sphere->Indices.end(),
                                       {here, next, next + SIDES, next + SIDES, here + SIDES, here});
        }
    }
    return sphere;
}

} // namespace

void LightMesh::Awake() {
    _Child = SceneObject::Create<Node3D>("Bulb", Object());
    _Child->SetActive(false);
}

void LightMesh::Update() {
    const auto* light = GetComponent<PointLight>();
    if (!light || !_Child)
        return;
    if (LightMaterial != _AppliedMaterial)
        ReplaceMaterial();
    // With the defaults, a range of 10 gives 0.4 and so a scale of 0.2; below a range of 0.125 the
    // minimum takes over. The floor of 0.001 keeps the scale above zero even if the minimum is set
    // to 0.
    const float radius = std::max(MinimumRadius, RadiusFractionOfRange * light->Range);
    _Child->SetLocalScale(Vector3(0.5f * std::max(0.001f, radius)));
    if (_InstancedMaterial)
        Glow(light->Color, IntensityMultiplier * light->Intensity);
}

void LightMesh::OnDisable() {
    if (_Child)
        _Child->SetActive(false);
}

void LightMesh::OnDestroy() {
    if (_Child)
        _Child->Destroy();
}

void LightMesh::ReplaceMaterial() {
    if (_MeshRenderer)
        std::exchange(_MeshRenderer, nullptr)->Destroy();
    // Recorded even when it is null, so that Update does not come back here on each call.
    _AppliedMaterial = LightMaterial;
    _InstancedMaterial = LightMaterial ? std::make_shared<Material>(*LightMaterial) : nullptr;
    if (_InstancedMaterial)
        _MeshRenderer = _Child->AddComponent<MeshRenderer>(std::vector<Primitive>{{MakeSphere(), _InstancedMaterial}});
}

void LightMesh::Glow(const QColor& aColor, float aMultiplier) const {
    // The channels turn linear, 0.5 becoming about 0.214, while alpha passes through unchanged.
    const Vector4 color =
        glm::convertSRGBToLinear(Vector4(aColor.redF(), aColor.greenF(), aColor.blueF(), aColor.alphaF()));
    const Vector3 emission = Vector3(color) * aMultiplier;
    Surface surface = _InstancedMaterial->Surface();
    // Any change to a material makes the cameras draw again.
    if (surface.BaseColor == color && surface.Emission == emission &&
        _InstancedMaterial->GetFloat(MULTIPLIER) == aMultiplier)
        return;
    surface.BaseColor = color;
    surface.Emission = emission;
    _InstancedMaterial->SetSurface(std::move(surface));
    _InstancedMaterial->SetFloat(MULTIPLIER, aMultiplier);
}

} // namespace AssetProject
