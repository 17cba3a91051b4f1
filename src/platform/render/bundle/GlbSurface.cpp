/*
 * Translates a glTF material into the renderer's Surface. ReadSurface() fills in the core values
 * and maps, then lets ReadClearcoat() add the coat if the extension is present. Both fetch
 * textures through ReadMap(), which follows a texture index to its image and its sampler's wrap
 * modes.
 */
#include "platform/render/bundle/GlbSurface.h"

namespace Orvex {

namespace {

SurfaceMap::Wrap ToWrap(int aMode) {
    // Unknown modes fall through to Repeat, which is also glTF's default.
    return aMode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? SurfaceMap::Wrap::ClampToEdge
           : aMode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? SurfaceMap::Wrap::MirroredRepeat
                                                            : SurfaceMap::Wrap::Repeat;
}

SurfaceMap ReadMap(GlbFile& aFile, int aTexture) {
    // tinygltf uses -1 for a texture that is not set, which gives an empty map.
    if (aTexture < 0)
        return {};
    const tinygltf::Texture& texture = At(aFile.Document().textures, aTexture);
    SurfaceMap map{aFile.ReadImage(texture.source)};
    if (texture.sampler >= 0) {
        const tinygltf::Sampler& sampler = At(aFile.Document().samplers, texture.sampler);
        map.WrapU = ToWrap(sampler.wrapS);
        map.WrapV = ToWrap(sampler.wrapT);
    }
    return map;
}

double NumberIn(const tinygltf::Value& aObject, const char* aKey, double aDefault) {
    // A value of another type counts as absent, so the number is only fetched from a value that
    // holds one.
    return aObject.Has(aKey) && aObject.Get(aKey).IsNumber() ? aObject.Get(aKey).GetNumberAsDouble() : aDefault;
}

void ReadClearcoat(GlbFile& aFile, const tinygltf::Value& aCoat, Surface& aSurface) {
    const auto map = [&](const char* aKey) {
        const double index = aCoat.Has(aKey) ? NumberIn(aCoat.Get(aKey), "index", -1) : -1;
        // The index arrives as a double, and converting one that does not fit an int is undefined,
        // so it is limited first: -7 becomes -1, meaning no map, and 3e12 becomes 1e9.
        return ReadMap(aFile, int(std::clamp(index, -1.0, 1e9)));
    };
    // The extension comes as untyped JSON, so the defaults for absent factors have to be given
    // here.
    aSurface.Clearcoat = Clamp01(float(NumberIn(aCoat, "clearcoatFactor", 0)));
    aSurface.ClearcoatRoughness = Clamp01(float(NumberIn(aCoat, "clearcoatRoughnessFactor", 0)));
    aSurface.ClearcoatMap = map("clearcoatTexture");
    aSurface.ClearcoatRoughnessMap = map("clearcoatRoughnessTexture");
    aSurface.ClearcoatNormalMap = map("clearcoatNormalTexture");
}

} // namespace

Surface ReadSurface(GlbFile& aFile, const tinygltf::Material& aMaterial) {
    const tinygltf::PbrMetallicRoughness& pbr = aMaterial.pbrMetallicRoughness;
    // Alpha modes other than BLEND and MASK count as opaque. The mere presence of the unlit
    // extension makes a surface unlit; its content is not read.
    Surface surface{.BaseColor = ToVector(pbr.baseColorFactor, Vector4(1)),
                    .Metalness = Clamp01(float(pbr.metallicFactor)),
                    .Roughness = Clamp01(float(pbr.roughnessFactor)),
                    .Emission = ToVector(aMaterial.emissiveFactor, Vector3(0)),
                    .AlphaMode = aMaterial.alphaMode == "BLEND"  ? Surface::Alpha::Blend
                                 : aMaterial.alphaMode == "MASK" ? Surface::Alpha::Mask
                                                                 : Surface::Alpha::Opaque,
                    .AlphaCutoff = float(aMaterial.alphaCutoff),
                    .NormalStrength = float(aMaterial.normalTexture.scale),
                    .IsDoubleSided = aMaterial.doubleSided,
                    .IsUnlit = aMaterial.extensions.contains("KHR_materials_unlit"),
                    .BaseColorMap = ReadMap(aFile, pbr.baseColorTexture.index),
                    .MetalRoughnessMap = ReadMap(aFile, pbr.metallicRoughnessTexture.index),
                    .NormalMap = ReadMap(aFile, aMaterial.normalTexture.index),
                    .OcclusionMap = ReadMap(aFile, aMaterial.occlusionTexture.index),
                    .EmissionMap = ReadMap(aFile, aMaterial.emissiveTexture.index)};
    if (const auto coat = aMaterial.extensions.find("KHR_materials_clearcoat"); coat != aMaterial.extensions.end())
        ReadClearcoat(aFile, coat->second, surface);
    return surface;
}

} // namespace Orvex
