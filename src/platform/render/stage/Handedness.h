#pragma once

#include <QMatrix4x4>
#include <QObject>

#include "platform/math/Math.h"

// The scene is left-handed; the renderer and glTF are right-handed, with z the other way. Each Mirror() converts in
// either direction.

namespace Orvex {

inline Vector3 Mirror(const Vector3& aVector) {
    return {aVector.x, aVector.y, -aVector.z};
}

inline Quaternion Mirror(const Quaternion& aRotation) {
    return {aRotation.w, -aRotation.x, -aRotation.y, aRotation.z};
}

/// A transform taken apart; shear is lost.
struct Placement {
    explicit Placement(const Matrix4& aTransform = Matrix4(1));

    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
};

/// Puts one of the renderer's nodes where a scene transform says.
void Place(QObject& aNode, const Matrix4& aTransform);

QMatrix4x4 ToRendererProjection(const Matrix4& aProjection);

} // namespace Orvex
