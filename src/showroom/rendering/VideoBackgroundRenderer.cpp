/*
 * Draws the video in two ways: LateUpdate copies it into TargetTexture when one of the two has
 * changed, and DrawBehind puts it under a picture when called. The material is loaded whenever a
 * texture or shader is set; until then both do nothing.
 */
#include "showroom/rendering/VideoBackgroundRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/Screen.h"
#include "showroom/rendering/Shaders.h"

namespace Orvex::Bikes::View::Components::ViewController {

void VideoBackgroundRenderer::SetTexture(std::shared_ptr<RenderTexture> aTexture) {
    _Texture = std::move(aTexture);
    UpdateMaterial();
}

void VideoBackgroundRenderer::SetShader(const QString& aName) {
    _Shader = aName;
    UpdateMaterial();
}

int VideoBackgroundRenderer::TargetWidth() const {
    return TargetTexture ? TargetTexture->Width() : Screen::Width();
}

int VideoBackgroundRenderer::TargetHeight() const {
    return TargetTexture ? TargetTexture->Height() : Screen::Height();
}

void VideoBackgroundRenderer::DrawBehind(RenderTexture& aPicture) const {
    if (!_Material || !_Texture)
        return;
    // Dividing by the smaller ratio makes the video cover the picture. For 1600 x 1200 behind 800
    // x 1200 the ratios are 2 and 1: the height fits, and a quarter of the width is cut off on
    // either side.
    const Vector2 size = Vector2(_Texture->Width(), _Texture->Height()) / Vector2(aPicture.Width(), aPicture.Height());
    _Material->Draw(_Texture.get(), aPicture, BlitBlend::Under, Stretched(size / std::min(size.x, size.y)));
}

void VideoBackgroundRenderer::LateUpdate() {
    if (!_Material || !_Texture || !TargetTexture ||
        _Copied == std::pair(_Texture->Revision(), TargetTexture->Revision()))
        return;
    // Here the whole video is squeezed into the target's shape, with nothing cropped.
    _Material->Draw(_Texture.get(), *TargetTexture, BlitBlend::Replace, Stretched({1, 1}));
    // The target's revision is read after the draw, or the copy itself would count as a change and
    // be repeated in each frame.
    _Copied = {_Texture->Revision(), TargetTexture->Revision()};
    TargetTextureUpdated();
}

void VideoBackgroundRenderer::UpdateMaterial() {
    _Material = MakeMaterial(_Shader);
    if (!_Material)
        qWarning("No AR background rendering shader assigned.");
}

Matrix4 VideoBackgroundRenderer::Stretched(Vector2 aScale) const {
    // A negative width mirrors the quad about its centre.
    return glm::scale(Matrix4(1), {FlipHorizontally ? -aScale.x : aScale.x, aScale.y, 1});
}

} // namespace Orvex::Bikes::View::Components::ViewController
