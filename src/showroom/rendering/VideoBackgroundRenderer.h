#pragma once

#include "platform/render/blit/BlitMaterial.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components::ViewController {

/// Copies each new picture of the device camera into a render texture.
class VideoBackgroundRenderer : public Behaviour {
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return _Texture; }
    void SetTexture(std::shared_ptr<RenderTexture> aTexture);

    const QString& Shader() const { return _Shader; }
    void SetShader(const QString& aName);

    /// The target's size, or the screen's without one.
    int TargetWidth() const;
    int TargetHeight() const;

    /// Fills what is still transparent in aPicture with the video, cropped to its shape.
    void DrawBehind(RenderTexture& aPicture) const;

    /// Without one nothing is copied.
    std::shared_ptr<RenderTexture> TargetTexture;
    bool FlipHorizontally = false;
    Event<> TargetTextureUpdated;

protected:
    void LateUpdate() override;

private:
    void UpdateMaterial();
    Matrix4 Stretched(Vector2 aScale) const;

    std::shared_ptr<RenderTexture> _Texture;
    QString _Shader = "ARBackground";
    std::shared_ptr<BlitMaterial> _Material;
    /// The revisions of the video and of the target after the last copy.
    std::pair<std::uint64_t, std::uint64_t> _Copied;
};

} // namespace Orvex::Bikes::View::Components::ViewController
