#pragma once

#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"

#include <QRectF>

namespace Orvex {

inline Vector2 ToVector(QPointF aPoint) {
    return {aPoint.x(), aPoint.y()};
}

inline QPointF ToPoint(Vector2 aVector) {
    return {aVector.x, aVector.y};
}

/// A rectangle of the interface, in canvas units. Everything in this C++ interface is y-up.
///
/// It is placed in one of two ways. Qt Quick places it (anchors, x and y, a Column or Row), or its anchored rectangle
/// does: two anchors as fractions of the parent, a pivot, the pivot's position relative to the anchors, and the size
/// beyond the anchors. Setting an anchor, the position or the size selects the second way, so do not mix them; the
/// getters work in both. Offset, scale and angle only change how it is drawn and hit, and go with either.
class Element : public Orvex::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF anchorMin READ QmlAnchorMin WRITE SetQmlAnchorMin NOTIFY rectChanged)
    Q_PROPERTY(QPointF anchorMax READ QmlAnchorMax WRITE SetQmlAnchorMax NOTIFY rectChanged)
    Q_PROPERTY(QPointF pivot READ QmlPivot WRITE SetQmlPivot NOTIFY rectChanged)
    Q_PROPERTY(QPointF anchoredPosition READ QmlAnchoredPosition WRITE SetQmlAnchoredPosition NOTIFY rectChanged)
    Q_PROPERTY(QPointF sizeDelta READ QmlSizeDelta WRITE SetQmlSizeDelta NOTIFY rectChanged)
    Q_PROPERTY(bool blocksInput READ BlocksInput WRITE SetBlocksInput)

public:
    Vector2 AnchorMin() const { return _AnchorMin; }
    Vector2 AnchorMax() const { return _AnchorMax; }
    Vector2 Pivot() const { return _Pivot; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const;
    void SetAnchorMin(Vector2 aAnchor) { Place(_AnchorMin, aAnchor); }
    void SetAnchorMax(Vector2 aAnchor) { Place(_AnchorMax, aAnchor); }
    void SetPivot(Vector2 aPivot);
    void SetAnchoredPosition(Vector2 aPosition) { Place(_AnchoredPosition, aPosition); }
    void SetAnchoredX(float aX) { SetAnchoredPosition({aX, AnchoredPosition().y}); }
    void SetAnchoredY(float aY) { SetAnchoredPosition({AnchoredPosition().x, aY}); }
    void SetSizeDelta(Vector2 aSize) { Place(_SizeDelta, aSize); }

    /// The corners relative to their anchors: bottom left and top right.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * _Pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vector2 aMin, Vector2 aMax);

    float Width() const { return static_cast<float>(width()); }
    float Height() const { return static_cast<float>(height()); }
    Vector2 Size() const { return {Width(), Height()}; }

    /// A shift from where the layout put it: the way to slide something that Qt Quick places.
    Vector2 Offset() const { return _Offset; }
    void SetOffset(Vector2 aOffset);

    /// About the pivot.
    Vector2 LocalScale() const { return _Scale; }
    void SetLocalScale(Vector2 aScale);

    /// Degrees, anticlockwise about the pivot.
    float Angle() const { return _Angle; }
    void SetAngle(float aDegrees);

    /// The opacity of the element and all in it.
    float Alpha() const { return static_cast<float>(opacity()); }
    void SetAlpha(float aAlpha) { setOpacity(aAlpha); }

    /// While off, the pointer passes through the element and all in it.
    bool AcceptsInput() const { return isEnabled(); }
    void SetAcceptsInput(bool aAccepts) { setEnabled(aAccepts); }

    /// Whether presses and the wheel stop at this rectangle instead of reaching what lies behind it.
    bool BlocksInput() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetBlocksInput(bool aBlocks) { setAcceptedMouseButtons(aBlocks ? Qt::AllButtons : Qt::NoButton); }

    /// Local points are relative to the pivot.
    Vector2 ScreenToLocal(Vector2 aScreenPoint) const;
    Vector2 LocalToScreen(Vector2 aLocalPoint) const;
    bool ContainsScreenPoint(Vector2 aScreenPoint) const;

    /// Lets the rows, columns and grids at and below aItem place their children now. Every frame does so before it
    /// draws.
    static void FinishLayout(QQuickItem* aItem);

Q_SIGNALS:
    void rectChanged();

protected:
    void itemChange(ItemChange aChange, const ItemChangeData& aData) override;
    void geometryChange(const QRectF& aNew, const QRectF& aOld) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void wheelEvent(QWheelEvent* aEvent) override;

private:
    class Transform;

    QPointF QmlAnchorMin() const { return ToPoint(_AnchorMin); }
    QPointF QmlAnchorMax() const { return ToPoint(_AnchorMax); }
    QPointF QmlPivot() const { return ToPoint(_Pivot); }
    QPointF QmlAnchoredPosition() const { return ToPoint(AnchoredPosition()); }
    QPointF QmlSizeDelta() const { return ToPoint(SizeDelta()); }
    void SetQmlAnchorMin(QPointF aPoint) { SetAnchorMin(ToVector(aPoint)); }
    void SetQmlAnchorMax(QPointF aPoint) { SetAnchorMax(ToVector(aPoint)); }
    void SetQmlPivot(QPointF aPoint) { SetPivot(ToVector(aPoint)); }
    void SetQmlAnchoredPosition(QPointF aPoint) { SetAnchoredPosition(ToVector(aPoint)); }
    void SetQmlSizeDelta(QPointF aPoint) { SetSizeDelta(ToVector(aPoint)); }

    Vector2 ParentSize() const;
    Vector2 AnchorPoint() const;
    QPointF PivotInItem() const;
    void Place(Vector2& aField, Vector2 aValue);
    void FollowParent();
    void ApplyRect();
    void ApplyTransform();

    Vector2 _AnchorMin{0.5f};
    Vector2 _AnchorMax{0.5f};
    Vector2 _Pivot{0.5f};
    Vector2 _AnchoredPosition{0};
    Vector2 _SizeDelta{0};
    Vector2 _Offset{0};
    Vector2 _Scale{1};
    float _Angle = 0;
    bool _IsAnchored = false;
    QPointer<QQuickItem> _FollowedParent;
    Transform* _Transform = nullptr;
};

} // namespace Orvex
