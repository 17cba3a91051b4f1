/*
 * Builds Qt Quick 3D materials from the scene's materials and caches them. Get finds or makes the
 * form that fits the shot, lit by the studio or by video; Create fills it from the surface, and
 * AddMap gives it a texture for each map. Pixel data is shared between textures through weak
 * entries, so it lives as long as some texture holds it. DropUnused clears out what has ended, and
 * may free a form that Get returned earlier.
 */
#include "platform/render/stage/StageMaterials.h"

#include <QQmlProperty>
#include <QQuick3DTextureData>

#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTextureSource.h"

namespace Orvex {

namespace {

constexpr std::pair<const char*, SurfaceMap Surface::*> MAPS[] = {
    {"baseColorMap", &Surface::BaseColorMap},
    {"metalRoughnessMap", &Surface::MetalRoughnessMap},
    {"bumpMap", &Surface::NormalMap},
    {"occlusionMap", &Surface::OcclusionMap},
    {"emissiveMap", &Surface::EmissionMap},
    {"clearcoatMap", &Surface::ClearcoatMap},
    {"clearcoatRoughnessMap", &Surface::ClearcoatRoughnessMap},
    {"clearcoatNormalMap", &Surface::ClearcoatNormalMap}};

// The standard sRGB curve, straight near black and a power above it: 0.001 becomes about 0.013,
// and 0.5 about 0.735.
float ToSrgb(float aLinear) {
    const float linear = Clamp01(aLinear);
    return linear < 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

/// The values that both material templates read.
QVariantMap Describe(const Surface& aSurface) {
    const Vector4& color = aSurface.BaseColor;
    // An opaque surface ignores its stored alpha, so 0.3 is passed on as 1.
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

} // namespace

// The view must already have its scene, which is dereferenced here, and must outlive this object,
// as both are kept by reference.
StageMaterials::StageMaterials(QQmlEngine& aEngine, QQuickItem& aView)
    : _View(aView), _Scene(*aView.property("scene").value<QQuick3DObject*>()), _StudioLit(aEngine, "StudioLitMaterial"),
      _VideoLit(aEngine, "VideoLitMaterial"), _Texture(aEngine, "StageTexture") {}

QObject& StageMaterials::Get(const std::shared_ptr<Material>& aMaterial, const Shot& aShot) {
    Forms& forms = _Forms[aMaterial];
    // A changed revision throws away both forms with their textures, so a reference from an
    // earlier call ends here.
    if (forms.Revision != aMaterial->Revision())
        forms = {aMaterial->Revision()};

    const Surface& surface = aMaterial->Surface();
    // An unlit surface, or one with no lighting texture of its own or global, takes the studio
    // form even in an AR shot.
    if (aShot.HasARLighting && !surface.IsUnlit && TextureOf(*aMaterial, Material::AR_LIGHTING_TEXTURE)) {
        if (!forms.VideoLit)
            forms.VideoLit = Create(_VideoLit, surface);
        // The form outlives the shot, so its textures are looked up anew on each call.
        BindVideoTextures(*forms.VideoLit, *aMaterial);
        return *forms.VideoLit;
    }
    if (!forms.StudioLit)
        forms.StudioLit = Create(_StudioLit, surface);
    forms.StudioLit->setProperty("isDetailed", aShot.HasDetailedShading);
    return *forms.StudioLit;
}

void StageMaterials::DropUnused(const Shot& aShot) {
    if (!aShot.HasARLighting)
        for (auto& [material, forms] : _Forms)
            forms.VideoLit.reset();
    // Forms go before pictures: freeing a form's textures can release the last hold on pixel data,
    // whose entry then goes in the same call.
    std::erase_if(_Forms, [](const auto& aEntry) { return aEntry.first.expired(); });
    std::erase_if(_Pictures, [](const auto& aEntry) { return aEntry.second.expired(); });
}

// AddMap makes each texture a child of its material, which is how they are found here. A deleted
// child leaves its parent's list, so deleting the material does not free it again.
void StageMaterials::TexturesFirst::operator()(QObject* aMaterial) const {
    qDeleteAll(aMaterial->findChildren<QQuick3DObject*>());
    delete aMaterial;
}

StageMaterials::Form StageMaterials::Create(StageTemplate& aTemplate, const Surface& aSurface) {
    Form material(aTemplate.Create({{"surface", Describe(aSurface)}}).release());
    qobject_cast<QQuick3DObject*>(material.get())->setParentItem(&_Scene);
    for (const auto& [property, map] : MAPS)
        AddMap(*material, property, aSurface.*map);
    return material;
}

void StageMaterials::AddMap(QObject& aMaterial, const char* aProperty, const SurfaceMap& aMap) {
    // Skipping a property that the template lacks lets both material templates share the one MAPS
    // list.
    if (aMap.Picture.isNull() || aMaterial.metaObject()->indexOfProperty(aProperty) < 0)
        return;
    const auto data = DataOf(aMap.Picture);
    QObject* texture = _Texture
                           .Create({{"textureData", QVariant::fromValue(data.get())},
                                    {"wrapU", int(aMap.WrapU)},
                                    {"wrapV", int(aMap.WrapV)}})
                           .release();
    // The QObject parent owns the texture, while the parent item below makes it part of the scene.
    texture->setParent(&aMaterial);
    qobject_cast<QQuick3DObject*>(texture)->setParentItem(&_Scene);
    // The connection holds the pixels for as long as the texture lives.
    QObject::connect(texture, &QObject::destroyed, [data] {});
    QQmlProperty::write(&aMaterial, aProperty, QVariant::fromValue(texture));
}

std::shared_ptr<QQuick3DObject> StageMaterials::DataOf(const QImage& aPicture) {
    // Copies of an unchanged image have the same cache key and so share one entry. A new or
    // expired entry is filled through this reference further down.
    std::weak_ptr<QQuick3DObject>& known = _Pictures[aPicture.cacheKey()];
    if (!known.expired())
        return known.lock();
    const QImage pixels = aPicture.convertToFormat(QImage::Format_RGBA8888);
    const auto data = std::make_shared<QQuick3DTextureData>();
    data->setParentItem(&_Scene);
    data->setSize(pixels.size());
    data->setFormat(QQuick3DTextureData::RGBA8);
    // The byte array copies the pixels, so the converted image may end with this call. Four bytes
    // a pixel leave no padding between rows: 3 by 2 pixels give 24 bytes.
    data->setTextureData(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
    known = data;
    return data;
}

// The lighting texture stands in for a reflection texture that is not set; Get has made sure that
// it exists. The form needs a child source under each of the three names.
void StageMaterials::BindVideoTextures(QObject& aForm, const Material& aMaterial) {
    const auto lighting = TextureOf(aMaterial, Material::AR_LIGHTING_TEXTURE);
    for (const char* name :
         {Material::AR_LIGHTING_TEXTURE, Material::AR_REFLECTION_TEXTURE, Material::AR_BASE_REFLECTION_TEXTURE}) {
        auto* source = aForm.findChild<RenderTextureSource*>(name);
        const auto texture = TextureOf(aMaterial, name);
        source->setParentItem(&_View);
        source->SetTexture(texture ? texture : lighting);
    }
}

} // namespace Orvex
