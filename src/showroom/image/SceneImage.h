#pragma once

#include "platform/math/Math.h"
#include "platform/render/RenderTextureSource.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components {

/// Shows the scene texture in the interface, with a vignette and, in AR, the grain of a camera picture.
class SceneImage : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::RenderTextureSource* source MEMBER _Source)
    Q_PROPERTY(bool hasTexture READ HasTexture NOTIFY changed)
    Q_PROPERTY(float vignetteAmount READ VignetteAmount NOTIFY changed)
    Q_PROPERTY(float vignetteAdaptation READ VignetteAdaptation NOTIFY changed)
    Q_PROPERTY(bool showsBlur READ ShowsBlur NOTIFY changed)
    Q_PROPERTY(float noise READ NoiseAmount NOTIFY changed)

public:
    std::shared_ptr<RenderTexture> Texture() const { return _Source ? _Source->Texture() : nullptr; }
    bool HasTexture() const { return Texture() != nullptr; }
    void SetTexture(std::shared_ptr<RenderTexture> aTexture);

    /// How dark the corners are.
    float VignetteAmount() const { return _Vignette.x; }
    /// How far the vignette spares the bike: 1 leaves it untouched.
    float VignetteAdaptation() const { return _Vignette.y; }
    void SetVignetteEffect(float aAmount, float aAdaptation, float aDuration);
    /// A vignette stronger than the usual one is a close-up, which softens the picture with the blurred scene.
    bool ShowsBlur() const { return VignetteAmount() > 0.5f; }

    /// In 255ths of full brightness.
    float NoiseAmount() const { return _Noise; }
    void SetNoiseAmount(float aAmount);

Q_SIGNALS:
    void changed();

protected:
    void OnEnable() override { AskForBlur(); }
    void OnDisable() override;

private:
    void SetVignette(Vector2 aVignette);
    /// Has the blurred scene made while, and only while, this picture shows it.
    void AskForBlur() const;

    RenderTextureSource* _Source = nullptr;
    /// Amount and adaptation.
    Vector2 _Vignette{0.5f, 1};
    float _Noise = 0;
};

} // namespace Orvex::Bikes::View::Components
