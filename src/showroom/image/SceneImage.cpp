#include "showroom/image/SceneImage.h"

namespace Orvex::Bikes::View::Components {

void SceneImage::SetTexture(std::shared_ptr<RenderTexture> aTexture) {
    if (_Source)
        _Source->SetTexture(std::move(aTexture));
    Q_EMIT changed();
}

void SceneImage::SetVignetteEffect(float aAmount, float aAdaptation, float aDuration) {
    const auto fade = [this, from = _Vignette, to = Vector2(aAmount, aAdaptation)](float aFraction) {
        const Vector2 vignette = aFraction < 1 ? Lerp(from, to, SmoothStep(0, 1, aFraction)) : to;
        if (std::exchange(_Vignette, vignette) != vignette)
            Q_EMIT changed();
    };
    StartTask("FadeVignetteEffect", Animate(aDuration, fade));
}

void SceneImage::SetNoiseAmount(float aAmount) {
    _Noise = aAmount;
    Q_EMIT changed();
}

} // namespace Orvex::Bikes::View::Components
