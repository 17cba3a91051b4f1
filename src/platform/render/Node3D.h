#pragma once

#include "platform/math/Math.h"
#include "platform/render/Layer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneRevision.h"

namespace Orvex {

/// A scene object with a place in the 3D world: left-handed, y up, z forward, in metres.
///
/// The local transform is relative to the nearest ancestor that is a 3D node. Giving a node another parent keeps its
/// local transform.
class Node3D : public Orvex::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    const Vector3& LocalPosition() const { return _Position; }
    void SetLocalPosition(const Vector3& aPosition) { SceneRevision::Set(_Position, aPosition); }
    const Quaternion& LocalRotation() const { return _Rotation; }
    void SetLocalRotation(const Quaternion& aRotation) { SceneRevision::Set(_Rotation, aRotation); }
    const Vector3& LocalScale() const { return _Scale; }
    void SetLocalScale(const Vector3& aScale) { SceneRevision::Set(_Scale, aScale); }

    Vector3 Position() const;
    void SetPosition(const Vector3& aPosition);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& aRotation);
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Matrix4 LocalToWorldMatrix() const;

    Orvex::Layer Layer() const { return _Layer; }
    void SetLayer(Orvex::Layer aLayer) { SceneRevision::Set(_Layer, aLayer); }
    void SetLayerWithDescendants(Orvex::Layer aLayer);

private:
    const Node3D* ParentNode() const;

    Vector3 _Position{0};
    Quaternion _Rotation{1, 0, 0, 0};
    Vector3 _Scale{1};
    Orvex::Layer _Layer = Orvex::Layer::Default;
};

} // namespace Orvex
