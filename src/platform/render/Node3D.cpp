/*
 * Works out world transforms on demand by recursing through the 3D ancestors, with nothing cached.
 * The world setters convert to the parent's space and hand over to the local setters, which tell
 * SceneRevision.
 */
#include "platform/render/Node3D.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Orvex {

Vector3 Node3D::Position() const {
    // The fourth column holds the translation.
    return LocalToWorldMatrix()[3];
}

void Node3D::SetPosition(const Vector3& aPosition) {
    const Node3D* parent = ParentNode();
    // With an unrotated, unscaled parent at x = 2, world x = 5 is stored as 3.
    SetLocalPosition(parent ? Vector3(glm::inverse(parent->LocalToWorldMatrix()) * Vector4(aPosition, 1)) : aPosition);
}

Quaternion Node3D::Rotation() const {
    const Node3D* parent = ParentNode();
    return parent ? parent->Rotation() * _Rotation : _Rotation;
}

void Node3D::SetRotation(const Quaternion& aRotation) {
    const Node3D* parent = ParentNode();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * aRotation : aRotation);
}

Matrix4 Node3D::LocalToWorldMatrix() const {
    // Applied to a point from right to left: scale, rotate, then move.
    const Matrix4 local = glm::scale(glm::translate(Matrix4(1), _Position) * glm::mat4_cast(_Rotation), _Scale);
    const Node3D* parent = ParentNode();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

void Node3D::SetLayerWithDescendants(Orvex::Layer aLayer) {
    for (Node3D* node : GetComponentsInChildren<Node3D>())
        node->SetLayer(aLayer);
}

const Node3D* Node3D::ParentNode() const {
    // Steps over items that are not 3D nodes, so their own placement has no effect here.
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (const auto* node = qobject_cast<const Node3D*>(item))
            return node;
    return nullptr;
}

} // namespace Orvex
