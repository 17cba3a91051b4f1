/*
 * Draws the texture when the camera has rendered. A new colour, texture or shader, or a change
 * within the texture, asks the camera to render again, since the overlay appears in no other way.
 */
#include "showroom/rendering/TextureOverlayComponent.h"

#include "showroom/rendering/Shaders.h"

namespace Orvex::Bikes::View::Components::ViewController {

void TextureOverlayComponent::SetColor(const QColor& aColor) {
    _Color = aColor;
    Invalidate();
}

void TextureOverlayComponent::SetTexture(std::shared_ptr<RenderTexture> aTexture) {
    // The old texture must no longer cause redraws. Removing first also keeps a texture that is
    // set twice from being listened to twice.
    if (_Texture)
        _Texture->Changed.Remove(this);
    _Texture = std::move(aTexture);
    if (_Texture)
        _Texture->Changed.Add(this, &TextureOverlayComponent::Invalidate);
    Invalidate();
}

void TextureOverlayComponent::SetShader(const QString& aName) {
    _Shader = aName;
    // Emptying the optional makes Material() load the new shader at the next draw. A null pointer
    // inside it means that loading failed, and is not tried again.
    _Material.reset();
    Invalidate();
}

void TextureOverlayComponent::Awake() {
    if (auto* camera = GetComponent<Camera>())
        camera->PostRender.Add(this, &TextureOverlayComponent::Draw);
}

BlitMaterial* TextureOverlayComponent::Material() {
    if (!_Material) {
        _Material = MakeMaterial(_Shader);
        if (!*_Material)
            qWarning("No shader available.");
    }
    return _Material->get();
}

void TextureOverlayComponent::Draw(RenderTexture& aTarget) {
    // The handler stays registered while the component is disabled, so that is checked here.
    if (!_Texture || !IsEnabled())
        return;
    if (BlitMaterial* material = Material()) {
        material->Set("_Color", Vector4(_Color.redF(), _Color.greenF(), _Color.blueF(), _Color.alphaF()));
        material->Draw(_Texture.get(), aTarget, BlitBlend::Over);
    }
}

void TextureOverlayComponent::Invalidate() const {
    if (auto* camera = GetComponent<Camera>())
        camera->Invalidate();
}

} // namespace Orvex::Bikes::View::Components::ViewController
