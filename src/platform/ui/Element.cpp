/*
 * Converts between a y-up anchored rectangle and Qt Quick's y-down position and size. The first
 * anchored setter takes the element over; from then on changes of the rectangle, the parent or its
 * size recompute the geometry. Offset, angle and scale go into a separate transform and leave the
 * geometry alone.
 */
#include "platform/ui/Element.h"

#include "platform/device/Screen.h"
#include "platform/ui/GridLayoutGroup.h"

#include <QMatrix4x4>

namespace Orvex {

// Shifts, turns and scales about the pivot. The steps act on a point from the last to the first:
// pivot to origin, scale, turn, then back with the offset added. The signs of the y offset and the
// angle flip because Qt Quick's y points down.
class Element::Transform : public QQuickTransform {
public:
    explicit Transform(Element* aElement) : QQuickTransform(aElement), _Element(*aElement) { appendToItem(aElement); }

    using QQuickTransform::update;

    void applyTo(QMatrix4x4* aMatrix) const override {
        const Vector2 pivot = ToVector(_Element.PivotInItem());
        aMatrix->translate(pivot.x + _Element._Offset.x, pivot.y - _Element._Offset.y);
        aMatrix->rotate(-_Element._Angle, 0, 0, 1);
        aMatrix->scale(_Element._Scale.x, _Element._Scale.y);
        aMatrix->translate(-pivot.x, -pivot.y);
    }

private:
    const Element& _Element;
};

Vector2 Element::AnchoredPosition() const {
    if (_IsAnchored)
        return _AnchoredPosition;
    // Qt Quick is in charge here, so work backwards from its geometry to what would reproduce it.
    const QPointF pivot = position() + PivotInItem();
    return Vector2(pivot.x(), ParentSize().y - pivot.y()) - AnchorPoint();
}

Vector2 Element::SizeDelta() const {
    return _IsAnchored ? _SizeDelta : Size() - (_AnchorMax - _AnchorMin) * ParentSize();
}

void Element::SetPivot(Vector2 aPivot) {
    _Pivot = aPivot;
    ApplyRect();
    // The pivot is the centre of turning and scaling. Without a transform there is nothing to
    // update, and none should be made for this.
    if (_Transform)
        ApplyTransform();
}

void Element::SetOffsets(Vector2 aMin, Vector2 aMax) {
    SetSizeDelta(aMax - aMin);
    // The inverse of OffsetMin and OffsetMax: corners (10, 20) and (110, 70) with a centred pivot
    // give size (100, 50) and position (60, 45).
    SetAnchoredPosition(aMin + (aMax - aMin) * _Pivot);
}

void Element::SetOffset(Vector2 aOffset) {
    if (std::exchange(_Offset, aOffset) != aOffset)
        ApplyTransform();
}

void Element::SetLocalScale(Vector2 aScale) {
    if (std::exchange(_Scale, aScale) != aScale)
        ApplyTransform();
}

void Element::SetAngle(float aDegrees) {
    if (std::exchange(_Angle, aDegrees) != aDegrees)
        ApplyTransform();
}

Vector2 Element::ScreenToLocal(Vector2 aScreenPoint) const {
    // Mapping through the item also undoes its own offset, angle and scale, and those of its
    // ancestors.
    const QPointF local = mapFromScene(Screen::ToWindow(aScreenPoint)) - PivotInItem();
    return {local.x(), -local.y()};
}

Vector2 Element::LocalToScreen(Vector2 aLocalPoint) const {
    return Screen::FromWindow(mapToScene(PivotInItem() + QPointF(aLocalPoint.x, -aLocalPoint.y)));
}

bool Element::ContainsScreenPoint(Vector2 aScreenPoint) const {
    return contains(mapFromScene(Screen::ToWindow(aScreenPoint)));
}

void Element::FinishLayout(QQuickItem* aItem) {
    if (!aItem->isVisible())
        return;
    // A grid sizes its children, so it goes before them; a row or column is sized by them, so it goes after.
    if (qobject_cast<GridLayoutGroup*>(aItem))
        aItem->ensurePolished();
    for (QQuickItem* child : ChildItems(aItem))
        FinishLayout(child);
    // Tested by name because the class is private to Qt. Inner rows are finished before outer
    // ones, which need their sizes.
    if (aItem->inherits("QQuickBasePositioner"))
        aItem->ensurePolished();
}

void Element::itemChange(ItemChange aChange, const ItemChangeData& aData) {
    SceneObject::itemChange(aChange, aData);
    if (aChange == ItemParentHasChanged && _IsAnchored) {
        FollowParent();
        ApplyRect();
    }
}

void Element::geometryChange(const QRectF& aNew, const QRectF& aOld) {
    SceneObject::geometryChange(aNew, aOld);
    // The pivot is a fraction of the size, so resizing moves it within the item. A mere move does
    // not.
    if (_Transform && aNew.size() != aOld.size())
        ApplyTransform();
}

void Element::mousePressEvent(QMouseEvent* aEvent) {
    aEvent->accept();
}

void Element::wheelEvent(QWheelEvent* aEvent) {
    // Inside a scroll view the wheel has to get through to it.
    bool isInScrollView = false;
    for (const QQuickItem* item = parentItem(); item && !isInScrollView; item = item->parentItem())
        isInScrollView = item->inherits("QQuickFlickable");
    aEvent->setAccepted(BlocksInput() && !isInScrollView);
}

Vector2 Element::ParentSize() const {
    return parentItem() ? Vector2(parentItem()->width(), parentItem()->height()) : Vector2(0);
}

Vector2 Element::AnchorPoint() const {
    // The pivot also picks the point between the anchors: anchors 0.2 and 0.8, pivot 0.25 and a
    // parent 100 wide give 35.
    return (_AnchorMin + (_AnchorMax - _AnchorMin) * _Pivot) * ParentSize();
}

QPointF Element::PivotInItem() const {
    return {_Pivot.x * width(), (1 - _Pivot.y) * height()};
}

// Switches to anchored placement on first use, then stores the value and applies it. aField refers
// to one of this element's own fields.
void Element::Place(Vector2& aField, Vector2 aValue) {
    if (!_IsAnchored) {
        // Taken over at run time, the element stays where Qt Quick had put it.
        if (isComponentComplete()) {
            // Read both before the flag is set, as the getters then return the stored fields. The
            // new value is stored afterwards, or this would overwrite it.
            _AnchoredPosition = AnchoredPosition();
            _SizeDelta = SizeDelta();
        }
        _IsAnchored = true;
        FollowParent();
    }
    aField = aValue;
    ApplyRect();
    Q_EMIT rectChanged();
}

void Element::FollowParent() {
    // Dropping the old connections first keeps a repeated call from connecting twice.
    for (const auto sizeChanged : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        if (_FollowedParent)
            disconnect(_FollowedParent, sizeChanged, this, &Element::ApplyRect);
        if (parentItem())
            connect(parentItem(), sizeChanged, this, &Element::ApplyRect);
    }
    _FollowedParent = parentItem();
}

void Element::ApplyRect() {
    if (!_IsAnchored)
        return;
    // In a 200 x 100 parent with everything centred, position (10, 20) and size (40, 20) put the
    // bottom left at (90, 60), so Qt Quick gets (90, 100 - 60 - 20) = (90, 20).
    const Vector2 size = (_AnchorMax - _AnchorMin) * ParentSize() + _SizeDelta;
    const Vector2 bottomLeft = AnchorPoint() + _AnchoredPosition - size * _Pivot;
    setSize({size.x, size.y});
    setPosition({bottomLeft.x, ParentSize().y - bottomLeft.y - size.y});
}

void Element::ApplyTransform() {
    // Made on first need, so elements that are only laid out carry no transform.
    if (!_Transform)
        _Transform = new Transform(this);
    _Transform->update();
}

} // namespace Orvex
