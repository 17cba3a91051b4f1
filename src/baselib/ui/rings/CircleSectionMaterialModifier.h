#pragma once

#include "baselib/ui/rings/RingSection.h"
#include "platform/scene/Behaviour.h"

#include <QColor>
#include <QQmlComponent>

namespace Vosk::StageLib::UI {

/// Draws a ring section over its element with a shader, which it feeds with its settings once a frame.
///
/// A material is a template of a ShaderEffect, such as RingMaterial.qml. The modifier makes its own copy, which ends
/// with it.
class CircleSectionMaterialModifier : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* material MEMBER _SceneMaterial)
    Q_PROPERTY(QColor color MEMBER Color)
    Q_PROPERTY(float innerRadius MEMBER InnerRadius)
    Q_PROPERTY(float outerRadius MEMBER OuterRadius)
    Q_PROPERTY(float fillAmount MEMBER FillAmount)
    Q_PROPERTY(float turns MEMBER Rotation)
    Q_PROPERTY(float gap MEMBER Gap)
    Q_PROPERTY(float backgroundAmount MEMBER BackgroundAmount)

public:
    QColor Color = Qt::white;
    float InnerRadius = RingSection().InnerRadius;
    float OuterRadius = RingSection().OuterRadius;
    float FillAmount = RingSection().FillAmount;
    float Rotation = RingSection().Rotation;
    /// The width left clear between the section and the rest of the ring, in the units of the radii.
    float Gap = 0;
    /// How strongly the rest of the ring shows as a track.
    float BackgroundAmount = 1;

    /// The copy of aBaseMaterial that draws the ring, made if need be; null without a base.
    QQuickItem* GetModifiedMaterial(QQmlComponent* aBaseMaterial);

protected:
    void OnEnable() override { GetModifiedMaterial(_SceneMaterial); }
    void Update() override { SendParameters(); }
    void OnDisable() override { delete _Material; }

private:
    void SendParameters() const;

    QQmlComponent* _SceneMaterial = nullptr;
    QPointer<QQmlComponent> _BaseMaterial;
    QPointer<QQuickItem> _Material;
};

} // namespace Vosk::StageLib::UI
