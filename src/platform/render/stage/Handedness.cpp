/*
 * Splits scene transforms into position, rotation and scale, and converts them and projections for
 * the right-handed renderer.
 */
#include "platform/render/stage/Handedness.h"

#include <QQuaternion>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Orvex {

Placement::Placement(const Matrix4& aTransform) : Position(aTransform[3]) {
    glm::mat3 axes(aTransform);
    Scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A rotation cannot hold a reflection, so x takes it: a flip of z alone becomes scale (-1, 1,
    // 1) with a half turn about y.
    if (glm::determinant(axes) < 0)
        Scale.x = -Scale.x;
    // A zero scale cannot be divided out, so that axis takes its unit direction.
    for (int axis = 0; axis < 3; ++axis)
        axes[axis] = Scale[axis] == 0 ? glm::mat3(1)[axis] : axes[axis] / Scale[axis];
    Rotation = glm::normalize(glm::quat_cast(axes));
}

void Place(QObject& aNode, const Matrix4& aTransform) {
    const Placement placement(aTransform);
    const Vector3 position = Mirror(placement.Position);
    const Quaternion rotation = Mirror(placement.Rotation);
    aNode.setProperty("position", QVector3D(position.x, position.y, position.z));
    aNode.setProperty("rotation", QQuaternion(rotation.w, rotation.x, rotation.y, rotation.z));
    aNode.setProperty("scale", QVector3D(placement.Scale.x, placement.Scale.y, placement.Scale.z));
}

QMatrix4x4 ToRendererProjection(const Matrix4& aProjection) {
    // Flips z before projecting, as the renderer's points come in mirrored. QMatrix4x4 reads rows
    // first, while glm stores columns.
    const Matrix4 rowsFirst = glm::transpose(glm::scale(aProjection, Mirror(Vector3(1))));
    return QMatrix4x4(glm::value_ptr(rowsFirst));
}

} // namespace Orvex
