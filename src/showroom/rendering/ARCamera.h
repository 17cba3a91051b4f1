#pragma once

#include "platform/render/Camera.h"
#include "showroom/rendering/VideoBackgroundRenderer.h"

namespace Orvex::Bikes::View::Components::ViewController {

/// Draws the bike over the device camera's video, and halves that video again and again into the textures that light
/// the bike: the smaller the texture, the rougher the surface that reflects it.
class ARCamera : public Behaviour {
public:
    static constexpr int LIGHTING_TEXTURE_COUNT = 9;

    Orvex::Camera& Camera() const { return *_Camera; }

    const std::shared_ptr<RenderTexture>& VideoTexture() const { return _BackgroundTextureRenderer->Texture(); }
    void SetVideoTexture(const std::shared_ptr<RenderTexture>& aTexture);

    /// From 512 x 512 down to 2 x 2; empty while the camera is off.
    const std::vector<std::shared_ptr<RenderTexture>>& LightingTextures() const { return _LightingTextures; }

    /// Gives every material under aBike the lighting textures that suit it, if they exist.
    void AssignLightingTextures(const SceneObject& aBike) const;

    Event<> LightingTexturesCreated;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void CreateLightingTextures();
    void HalveLightingTextures() const;
    void FinishPicture(RenderTexture& aPicture) const;

    Orvex::Camera* _Camera = nullptr;
    VideoBackgroundRenderer* _BackgroundTextureRenderer = nullptr;
    VideoBackgroundRenderer* _LightingTextureRenderer = nullptr;
    std::vector<std::shared_ptr<RenderTexture>> _LightingTextures;
    bool _IsStarted = false;
};

} // namespace Orvex::Bikes::View::Components::ViewController
