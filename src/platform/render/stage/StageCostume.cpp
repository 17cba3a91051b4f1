/*
 * Dresses pooled models in one material at a time and reuses them from shot to shot. LightingFor()
 * picks the kind of lighting, which a costume keeps for life. During a shot, the first Show()
 * brings the material up to date, and each call claims a model. FinishShot() then empties the
 * models left over and resets the count, without which the next shot would not refresh the
 * material.
 */
#include "platform/render/stage/StageCostume.h"

#include <QQmlProperty>

#include "platform/render/Cubemap.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTextureSource.h"
#include "platform/render/stage/Handedness.h"

namespace Orvex {

namespace {

/// Farther than any two meshes are apart, so that the queue decides before the distance does.
constexpr float DEPTH_BIAS_PER_QUEUE = 100;

// Pairs a property of the material template with the surface map that feeds it. AddMap() passes
// over properties the template lacks.
constexpr std::pair<const char*, SurfaceMap Surface::*> MAPS[] = {
    {"baseColorMap", &Surface::BaseColorMap},
    {"metalRoughnessMap", &Surface::MetalRoughnessMap},
    {"bumpMap", &Surface::NormalMap},
    {"occlusionMap", &Surface::OcclusionMap},
    {"emissiveMap", &Surface::EmissionMap},
    {"clearcoatMap", &Surface::ClearcoatMap},
    {"clearcoatRoughnessMap", &Surface::ClearcoatRoughnessMap},
    {"clearcoatNormalMap", &Surface::ClearcoatNormalMap}};

/// The diffuse light, the outer reflection, and the reflection under a clear coat.
constexpr std::array VIDEO_TEXTURES{Material::AR_LIGHTING_TEXTURE, Material::AR_REFLECTION_TEXTURE,
                                    Material::AR_BASE_REFLECTION_TEXTURE};
// Matched to VIDEO_TEXTURES by position, so both lists need the same length and order.
constexpr std::array CUBE_TEXTURES{CubeLighting::LIGHT_CUBE, CubeLighting::CUBE, CubeLighting::BASE_CUBE};

// The sRGB curve, with its straight part near black: 0.5 becomes about 0.735. Values outside 0 to
// 1 are cut off first.
float ToSrgb(float aLinear) {
    const float linear = Clamp01(aLinear);
    return linear < 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

/// The values that both material templates read.
QVariantMap Describe(const Surface& aSurface) {
    const Vector4& color = aSurface.BaseColor;
    // An opaque surface ignores the alpha of its base colour, so 0.3 there still gives 1.
    const float alpha = aSurface.AlphaMode == Surface::Alpha::Opaque ? 1 : Clamp01(color.a);
    return {{"color", QColor::fromRgbF(ToSrgb(color.r), ToSrgb(color.g), ToSrgb(color.b), alpha)},
            {"metalness", aSurface.Metalness},
            {"roughness", aSurface.Roughness},
            {"clearcoat", aSurface.Clearcoat},
            {"clearcoatRoughness", aSurface.ClearcoatRoughness},
            {"emission", QVector3D(aSurface.Emission.r, aSurface.Emission.g, aSurface.Emission.b)},
            {"isMasked", aSurface.AlphaMode == Surface::Alpha::Mask},
            {"isBlended", aSurface.AlphaMode == Surface::Alpha::Blend},
            {"alphaCutoff", aSurface.AlphaCutoff},
            {"normalStrength", aSurface.NormalStrength},
            {"isDoubleSided", aSurface.IsDoubleSided},
            {"isUnlit", aSurface.IsUnlit}};
}

std::shared_ptr<RenderTexture> TextureOf(const Material& aMaterial, const char* aName) {
    const auto own = aMaterial.GetTexture(aName);
    return own ? own : RenderSettings::Instance().GlobalTexture(aName);
}

void Refer(QObject& aObject, const char* aProperty, QObject* aTarget) {
    QQmlProperty::write(&aObject, aProperty, QVariant::fromValue(aTarget));
}

} // namespace

// The order decides. Unlit materials stay with the studio whatever the shot asks for; video
// lighting needs both the shot's flag and a texture, which may be global; cubemaps count only when
// the material itself has the light cube.
StageCostume::Lighting StageCostume::LightingFor(const Material& aMaterial, const Shot& aShot) {
    if (aMaterial.Surface().IsUnlit)
        return Lighting::Studio;
    if (aShot.HasARLighting && TextureOf(aMaterial, Material::AR_LIGHTING_TEXTURE))
        return Lighting::Video;
    return aMaterial.GetTexture(CubeLighting::LIGHT_CUBE) ? Lighting::Cubemaps : Lighting::Studio;
}

// Video and cubemap lighting share a template, and _HasCubemaps tells them apart. The surface
// holds default values until Adopt() replaces them.
StageCostume::StageCostume(StageWorkshop& aWorkshop, Lighting aLighting)
    : _Workshop(aWorkshop), _Lighting(aLighting),
      _Material(aWorkshop.Make(aLighting == Lighting::Studio ? "StudioLitMaterial" : "VideoLitMaterial",
                               {{"surface", Describe({})}})) {
    if (aLighting == Lighting::Cubemaps)
        _Material->setProperty("_HasCubemaps", true);
}

StageCostume::~StageCostume() {
    ClearMaps();
    // Qt 6.4 touches freed memory when a custom material ends before its textures.
    qDeleteAll(_Material->findChildren<QQuick3DObject*>());
}

void StageCostume::Show(const Shot::Item& aItem, QQuick3DObject& aGeometry, const Shot& aShot) {
    const std::shared_ptr<Material>& material = aItem.Primitive.Material;
    // Done once per shot, so every item shown until FinishShot() has to use the same material.
    if (_ModelsInShot == 0) {
        if (!IsFor(material) || _Revision != material->Revision())
            Adopt(material);
        if (_Lighting != Lighting::Studio)
            BindLightingTextures(material.get());
        else
            _Material->setProperty("isDetailed", aShot.HasDetailedShading);
    }
    // Models are made only when the pool runs out: shots of 5, 3 and 5 items need five models in
    // all.
    if (_ModelsInShot == _Models.size())
        _Models.push_back(_Workshop.Make("StageModel", {{"material", QVariant::fromValue(_Material.get())}}));

    QQuick3DObject& model = *_Models[_ModelsInShot++];
    Refer(model, "geometry", &aGeometry);
    Place(model, aItem.Placement);
    // Measured from the transparent queue: 10 below it gives 1000, the queue itself 0, and 1 above
    // it -100.
    model.setProperty("depthBias", float(Material::TRANSPARENT_QUEUE - material->RenderQueue()) * DEPTH_BIAS_PER_QUEUE);
}

void StageCostume::FinishShot() {
    for (size_t unused = _ModelsInShot; unused < _Models.size(); ++unused)
        Refer(*_Models[unused], "geometry", nullptr);
    // A costume that showed nothing in this shot lets go of its lighting textures.
    if (std::exchange(_ModelsInShot, 0) == 0 && _Lighting != Lighting::Studio)
        BindLightingTextures(nullptr);
    if (IsSpare())
        ClearMaps();
}

void StageCostume::Adopt(const std::shared_ptr<Material>& aMaterial) {
    _Source = aMaterial;
    _Revision = aMaterial->Revision();
    _Material->setProperty("surface", Describe(aMaterial->Surface()));
    ClearMaps();
    for (const auto& [property, map] : MAPS)
        AddMap(property, aMaterial->Surface().*map);
}

void StageCostume::AddMap(const char* aProperty, const SurfaceMap& aMap) {
    if (aMap.Picture.isNull() || _Material->metaObject()->indexOfProperty(aProperty) < 0)
        return;
    const auto pixels = _Workshop.Pictures.DataOf(aMap.Picture, _Workshop.Scene());
    auto texture = _Workshop.Make(
        "StageTexture",
        {{"textureData", QVariant::fromValue(pixels.get())}, {"wrapU", int(aMap.WrapU)}, {"wrapV", int(aMap.WrapV)}});
    Refer(*_Material, aProperty, texture.get());
    // The texture was given a bare pointer to its pixels, so both are kept together here.
    _Maps.push_back({aProperty, pixels, std::move(texture)});
}

void StageCostume::ClearMaps() {
    // References are dropped before the textures end, so that the material is not left pointing at
    // freed objects.
    for (const Map& map : _Maps)
        Refer(*_Material, map.Property, nullptr);
    _Maps.clear();
}

void StageCostume::BindLightingTextures(const Material* aMaterial) const {
    const auto textureOf = [aMaterial](const char* aName) {
        return aMaterial ? TextureOf(*aMaterial, aName) : nullptr;
    };
    const auto& names = _Lighting == Lighting::Video ? VIDEO_TEXTURES : CUBE_TEXTURES;
    for (size_t layer = 0; layer < names.size(); ++layer) {
        // The sources go by the names of the video textures, so cubemaps are bound under those
        // names too.
        auto* source = _Material->findChild<RenderTextureSource*>(VIDEO_TEXTURES[layer]);
        const auto texture = textureOf(names[layer]);
        source->setParentItem(&_Workshop.View());
        // A missing layer falls back to the first texture, the diffuse light. Without a material
        // both lookups give null, which empties the source.
        source->SetTexture(texture ? texture : textureOf(names.front()));
    }
}

} // namespace Orvex
