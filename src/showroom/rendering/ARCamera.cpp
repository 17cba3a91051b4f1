/*
 * Hands one video texture to two renderers: one draws it behind the bike once the camera has
 * rendered, the other copies it into the largest lighting texture. Each such copy raises
 * TargetTextureUpdated, on which the smaller textures are filled and the camera is asked to draw
 * again. The lighting textures exist from Start or a later enabling until OnDisable. Each new set
 * has to be assigned to the bike's materials again, which LightingTexturesCreated gives the chance
 * to do.
 */
#include "showroom/rendering/ARCamera.h"

#include "platform/render/RenderSettings.h"

namespace Orvex::Bikes::View::Components::ViewController {

void ARCamera::SetVideoTexture(const std::shared_ptr<RenderTexture>& aTexture) {
    // Setting a texture makes the renderers load their materials again, so an unchanged one stops
    // here.
    if (aTexture == VideoTexture())
        return;
    _BackgroundTextureRenderer->SetTexture(aTexture);
    _LightingTextureRenderer->SetTexture(aTexture);
    _Camera->Invalidate();
}

void ARCamera::AssignLightingTextures(const SceneObject& aBike) const {
    if (_LightingTextures.empty())
        return;
    // The rounded level of detail is the index of the texture: 2.6 gives 3, the one of 64 x 64.
    // Values out of range take the first or the last texture.
    const auto assignByLod = [this](Material& aMaterial, const char* aLod, const char* aTexture) {
        if (aMaterial.HasProperty(aLod))
            aMaterial.SetTexture(
                aTexture,
                _LightingTextures[std::clamp(RoundToInt(aMaterial.GetFloat(aLod)), 0, LIGHTING_TEXTURE_COUNT - 1)]);
    };
    for (const MeshRenderer* renderer : aBike.GetComponentsInChildren<MeshRenderer>()) {
        for (const Primitive& primitive : renderer->Primitives()) {
            Material& material = *primitive.Material;
            material.SetTexture(Material::AR_LIGHTING_TEXTURE, _LightingTextures.back());
            assignByLod(material, Material::REFLECTION_LOD, Material::AR_REFLECTION_TEXTURE);
            assignByLod(material, Material::BASE_REFLECTION_LOD, Material::AR_BASE_REFLECTION_TEXTURE);
        }
    }
}

void ARCamera::Awake() {
    _Camera = GetComponent<Orvex::Camera>();
    if (!_Camera)
        _Camera = Object()->AddComponent<Orvex::Camera>();
    _Camera->SetClearFlags(Camera::Clear::DepthOnly);
    // The keyword is a shared setting. It is on just while this camera renders, and FinishPicture
    // turns it off, or other cameras would draw with the video's light too.
    _Camera->PreCull.Add(this, [] { RenderSettings::Instance().EnableKeyword(RenderSettings::AR_LIGHTING); });
    _Camera->PostRender.Add(this, &ARCamera::FinishPicture);

    _BackgroundTextureRenderer = Object()->AddComponent<VideoBackgroundRenderer>();
    _LightingTextureRenderer = Object()->AddComponent<VideoBackgroundRenderer>();
    _LightingTextureRenderer->TargetTextureUpdated.Add(this, &ARCamera::HalveLightingTextures);
}

void ARCamera::OnEnable() {
    // The first set is left to Start. Textures are appended, so a set from here as well would
    // double the list.
    if (_IsStarted)
        CreateLightingTextures();
}

void ARCamera::Start() {
    _IsStarted = true;
    CreateLightingTextures();
}

void ARCamera::OnDisable() {
    // The renderer shares ownership of the first texture: clearing the list alone would keep it
    // alive and the copying going.
    _LightingTextureRenderer->TargetTexture = nullptr;
    _LightingTextures.clear();
}

void ARCamera::CreateLightingTextures() {
    for (int level = 0; level < LIGHTING_TEXTURE_COUNT; ++level) {
        const int size = 512 >> level;
        const RenderTexture::Options options{
            .Name = "AR Lighting Texture " + QString::number(size), .HasMipMaps = level == 0, .Repeats = true};
        _LightingTextures.push_back(std::make_shared<RenderTexture>(QSize(size, size), options));
    }
    // Listeners get the textures before any video is in them; the target set next lets the copying
    // begin.
    LightingTexturesCreated();
    _LightingTextureRenderer->TargetTexture = _LightingTextures.front();
}

void ARCamera::HalveLightingTextures() const {
    // Goes from large to small, as each texture is made from the one filled just before.
    for (size_t level = 1; level < _LightingTextures.size(); ++level)
        Blit(*_LightingTextures[level - 1], *_LightingTextures[level]);
    _Camera->Invalidate();
}

void ARCamera::FinishPicture(RenderTexture& aPicture) const {
    RenderSettings::Instance().DisableKeyword(RenderSettings::AR_LIGHTING);
    _BackgroundTextureRenderer->DrawBehind(aPicture);
}

} // namespace Orvex::Bikes::View::Components::ViewController
