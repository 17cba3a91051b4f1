#pragma once

#include "platform/render/Camera.h"
#include "platform/render/blit/BlitMaterial.h"

namespace Orvex::Bikes::View::Components::ViewController {

/// Draws a texture over the picture of its object's camera. The tint's alpha says how much it covers. Its shader is
/// compiled at the first draw, so that a camera that has not drawn yet needs no graphics device.
class TextureOverlayComponent : public Behaviour {
public:
    const QColor& Color() const { return _Color; }
    void SetColor(const QColor& aColor);

    const std::shared_ptr<RenderTexture>& Texture() const { return _Texture; }
    void SetTexture(std::shared_ptr<RenderTexture> aTexture);

    const QString& Shader() const { return _Shader; }
    void SetShader(const QString& aName);

protected:
    void Awake() override;

private:
    /// Null when the shader cannot run.
    BlitMaterial* Material();
    void Draw(RenderTexture& aTarget);
    void Invalidate() const;

    QColor _Color = Qt::white;
    std::shared_ptr<RenderTexture> _Texture;
    QString _Shader = "AlphaBlend";
    std::optional<std::shared_ptr<BlitMaterial>> _Material;
};

} // namespace Orvex::Bikes::View::Components::ViewController
