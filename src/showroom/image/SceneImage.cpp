/*
 * Holds what the scene image is drawn with and emits changed when its texture, vignette or noise
 * is set. Vignette changes also switch a shared render keyword that asks for the blur.
 */
#include "showroom/image/SceneImage.h"

#include "platform/render/RenderSettings.h"
#include "showroom/view/SceneTextures.h"

namespace Orvex::Bikes::View::Components {

void SceneImage::SetTexture(std::shared_ptr<RenderTexture> aTexture) {
    if (_Source)
        _Source->SetTexture(std::move(aTexture));
    Q_EMIT changed();
}

void SceneImage::SetVignetteEffect(float aAmount, float aAdaptation, float aDuration) {
    // Captures the present vignette as its start, so a fade begun halfway through another sets off
    // without a jump. The last step sets the target itself, free of rounding.
    const auto fade = [this, from = _Vignette, to = Vector2(aAmount, aAdaptation)](float aFraction) {
        SetVignette(aFraction < 1 ? Lerp(from, to, SmoothStep(0, 1, aFraction)) : to);
    };
    StartTask("FadeVignetteEffect", Animate(aDuration, fade));
}

void SceneImage::OnDisable() {
    // The keyword lives in the shared render settings and would otherwise stay on after this image
    // is disabled.
    RenderSettings::Instance().DisableKeyword(Viewcontroller::SceneTextures::BLUR_SHOWN);
}

void SceneImage::SetVignette(Vector2 aVignette) {
    // Stores the new value and compares the old one in one step; an equal value causes neither a
    // signal nor a keyword change.
    if (std::exchange(_Vignette, aVignette) == aVignette)
        return;
    AskForBlur();
    Q_EMIT changed();
}

void SceneImage::AskForBlur() const {
    RenderSettings& settings = RenderSettings::Instance();
    if (ShowsBlur())
        settings.EnableKeyword(Viewcontroller::SceneTextures::BLUR_SHOWN);
    else
        settings.DisableKeyword(Viewcontroller::SceneTextures::BLUR_SHOWN);
}

void SceneImage::SetNoiseAmount(float aAmount) {
    _Noise = aAmount;
    Q_EMIT changed();
}

} // namespace Orvex::Bikes::View::Components
