#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

#include <QVector3D>

namespace Orvex::ReviewTool::View::Components {

/// A developer's aid placed in a scene by hand: setting `updateCamera` sends the pose given here to the review tool's
/// camera once.
class CameraTransformTestComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D cameraPosition MEMBER CameraPosition)
    /// Degrees.
    Q_PROPERTY(QVector3D cameraRotation MEMBER CameraRotation)
    Q_PROPERTY(float fov MEMBER FOV)
    Q_PROPERTY(bool updateCamera MEMBER UpdateCamera)

public:
    QVector3D CameraPosition;
    QVector3D CameraRotation;
    float FOV = 35;
    bool UpdateCamera = false;

protected:
    void Update() override;
};

} // namespace Orvex::ReviewTool::View::Components
