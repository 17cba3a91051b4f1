#pragma once

#include <QColor>

#include "platform/render/Node3D.h"
#include "platform/scene/Behaviour.h"

namespace Orvex {

/// A lamp at its Node3D that adds to the studio's light while it is active and enabled.
class PointLight : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER Color)
    Q_PROPERTY(float intensity MEMBER Intensity)
    Q_PROPERTY(float range MEMBER Range)

public:
    static const std::vector<const PointLight*>& Shining();

    ~PointLight() override;

    Node3D& Node() const { return dynamic_cast<Node3D&>(*Object()); }

    QColor Color = Qt::white;
    float Intensity = 1;
    /// The distance in metres at which little of its light is left.
    float Range = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Orvex
