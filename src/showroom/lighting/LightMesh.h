#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/render/PointLight.h"

namespace AssetProject {

/// Makes the PointLight of its node visible, as a bulb that follows the light's colour, intensity and range.
class LightMesh : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float radiusFractionOfRange MEMBER RadiusFractionOfRange)
    Q_PROPERTY(float minimumRadius MEMBER MinimumRadius)
    Q_PROPERTY(float intensityMultiplier MEMBER IntensityMultiplier)

public:
    /// How strongly the bulb's material glows in its colour.
    static constexpr char MULTIPLIER[] = "_Multiplier";

    /// The bulb wears a copy of it; without one there is no bulb.
    std::shared_ptr<Orvex::Material> LightMaterial;
    float RadiusFractionOfRange = 0.04f;
    float MinimumRadius = 0.005f;
    float IntensityMultiplier = 25;

protected:
    void Awake() override;
    void OnEnable() override { _Child->SetActive(true); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReplaceMaterial();
    void Glow(const QColor& aColor, float aMultiplier) const;

    QPointer<Orvex::Node3D> _Child;
    QPointer<Orvex::MeshRenderer> _MeshRenderer;
    std::shared_ptr<Orvex::Material> _AppliedMaterial;
    std::shared_ptr<Orvex::Material> _InstancedMaterial;
};

} // namespace AssetProject
