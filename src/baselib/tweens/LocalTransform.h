#pragma once

#include "platform/math/Rotation.h"
#include "platform/scene/SceneObject.h"

namespace Orvex::ReviewTool::View::Components {

/// The place, turn and scale of a 3D node or of an element, in one form. An element lies in the plane z = 0, at its
/// anchored position, and turns about z only.
class LocalTransform {
public:
    explicit LocalTransform(SceneObject& aObject) : _Object(aObject) {}

    Vector3 Position() const;
    void SetPosition(const Vector3& aPosition);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& aRotation);
    Vector3 Scale() const;
    void SetScale(const Vector3& aScale);

private:
    SceneObject& _Object;
};

} // namespace Orvex::ReviewTool::View::Components
