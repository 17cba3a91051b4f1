/*
 * Gives 3D nodes and elements one set of getters and setters. Each call looks for an Element first
 * and otherwise treats the object itself as a Node3D. Nothing is cached, so a value is always read
 * from or written to the object directly. The cast is to a reference, so an object that is neither
 * throws std::bad_cast.
 */
#include "baselib/tweens/LocalTransform.h"

#include "platform/render/Node3D.h"
#include "platform/ui/Element.h"

namespace Orvex::ReviewTool::View::Components {

Vector3 LocalTransform::Position() const {
    if (const auto* element = _Object.GetComponent<Element>())
        return {element->AnchoredPosition(), 0};
    return dynamic_cast<Node3D&>(_Object).LocalPosition();
}

void LocalTransform::SetPosition(const Vector3& aPosition) {
    if (auto* element = _Object.GetComponent<Element>())
        element->SetAnchoredPosition(aPosition);
    else
        dynamic_cast<Node3D&>(_Object).SetLocalPosition(aPosition);
}

Quaternion LocalTransform::Rotation() const {
    if (const auto* element = _Object.GetComponent<Element>())
        return AngleAxis(element->Angle(), AXIS_FORWARD);
    return dynamic_cast<Node3D&>(_Object).LocalRotation();
}

// An element keeps just the z angle; a tilt about x or y is lost, so Rotation may not return what
// was set.
void LocalTransform::SetRotation(const Quaternion& aRotation) {
    if (auto* element = _Object.GetComponent<Element>())
        element->SetAngle(ToEuler(aRotation).z);
    else
        dynamic_cast<Node3D&>(_Object).SetLocalRotation(aRotation);
}

// An element scaled by (2, 3) reads as (2, 3, 1), the neutral z of a flat object.
Vector3 LocalTransform::Scale() const {
    if (const auto* element = _Object.GetComponent<Element>())
        return {element->LocalScale(), 1};
    return dynamic_cast<Node3D&>(_Object).LocalScale();
}

void LocalTransform::SetScale(const Vector3& aScale) {
    if (auto* element = _Object.GetComponent<Element>())
        element->SetLocalScale(aScale);
    else
        dynamic_cast<Node3D&>(_Object).SetLocalScale(aScale);
}

} // namespace Orvex::ReviewTool::View::Components
