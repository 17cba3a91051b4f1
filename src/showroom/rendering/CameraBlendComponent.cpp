/*
 * Lets the second camera draw into a texture, which an overlay on the first camera shows with
 * rising alpha. Update moves the blend on and ends it through StopBlend, which switches the first
 * camera off and gives its target to the second. StartBlend ends a running blend in the same way
 * before it sets up its own.
 */
#include "showroom/rendering/CameraBlendComponent.h"

namespace Orvex::Bikes::View::Components::ViewController {

namespace {

// The texture must be drawn before the overlay shows it. Depths 5 and 2 are swapped to 2 and 5;
// equal depths 0 and 0 become -1 and 0.
void DrawFirst(Camera& aFirst, Camera& aSecond) {
    const float firstDepth = aFirst.Depth();
    if (firstDepth > aSecond.Depth()) {
        aFirst.SetDepth(aSecond.Depth());
        aSecond.SetDepth(firstDepth);
    } else if (firstDepth == aSecond.Depth()) {
        aFirst.SetDepth(firstDepth - 1);
    }
}

} // namespace

void CameraBlendComponent::StartBlend(Camera& aFrom, Camera& aTo, float aDuration) {
    if (_FromCamera == &aFrom && _ToCamera == &aTo)
        return;
    // Must be read before StopBlend clears the cameras. A blend reversed at 0.3 starts at 0.7,
    // where the picture is the same mix.
    const float start = _FromCamera == &aTo && _ToCamera == &aFrom ? 1 - _CurrentBlend : 0;
    StopBlend();

    _FromCamera = &aFrom;
    _ToCamera = &aTo;
    _Elapsed = 0;
    _Duration = aDuration;
    _StartBlend = _CurrentBlend = start;

    _Overlay = aFrom.GetComponent<TextureOverlayComponent>();
    if (!_Overlay)
        _Overlay = aFrom.Object()->AddComponent<TextureOverlayComponent>();
    ShowBlend(Clamp01(start));
    aTo.SetTargetTexture(std::make_shared<RenderTexture>(aFrom.PixelSize()));
    _Overlay->SetTexture(aTo.TargetTexture());

    DrawFirst(aTo, aFrom);
    // StopBlend may just have switched off one of these two.
    aFrom.Object()->SetActive(true);
    aTo.Object()->SetActive(true);
}

void CameraBlendComponent::StopBlend() {
    std::shared_ptr<RenderTexture> target;
    if (const Camera* from = std::exchange(_FromCamera, nullptr)) {
        target = from->TargetTexture();
        from->Object()->SetActive(false);
    }
    if (Camera* to = std::exchange(_ToCamera, nullptr))
        to->SetTargetTexture(target);
    if (TextureOverlayComponent* overlay = std::exchange(_Overlay, nullptr))
        overlay->SetTexture(nullptr);
}

void CameraBlendComponent::Update() {
    if (!_Overlay)
        return;
    _Elapsed += Time::Delta();
    // Whatever is left of a reversed blend is spread over the whole duration. Without a duration
    // the blend is 1 at once, with no division by zero.
    _CurrentBlend = Lerp(_StartBlend, 1.0f, _Duration > 0 ? _Elapsed / _Duration : 1);
    ShowBlend(SmoothStep(0, 1, _CurrentBlend));
    if (_Duration <= 0 || _Elapsed > _Duration)
        StopBlend();
}

void CameraBlendComponent::ShowBlend(float aAlpha) const {
    _Overlay->SetColor(QColor::fromRgbF(1, 1, 1, aAlpha));
}

} // namespace Orvex::Bikes::View::Components::ViewController
