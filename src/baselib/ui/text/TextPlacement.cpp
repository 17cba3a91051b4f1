/*
 * Converts between anchors, element sizes and screen shifts for the components that place texts.
 * Anchors and shifts count y up while Qt items count it down, so y is flipped on the way. The
 * element needs a parent item, which is used unchecked.
 */
#include "baselib/ui/text/TextPlacement.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

// In a parent of 200 by 100, anchors from (0, 0.5) to (1, 1) give the upper half: (0, 0) to (200,
// 50).
QRectF AnchorArea(const Element& aElement) {
    const QSizeF parent = aElement.parentItem()->size();
    const auto corner = [&](float aX, float aY) { return QPointF(aX * parent.width(), (1 - aY) * parent.height()); };
    return {corner(aElement.AnchorMin().x, aElement.AnchorMax().y),
            corner(aElement.AnchorMax().x, aElement.AnchorMin().y)};
}

void SetSizeKeepingAnchors(Element& aElement, Vector2 aSize) {
    // Adds only the difference: a delta of -20 at a size of 180 becomes -50 for a size of 150.
    aElement.SetSizeDelta(aElement.SizeDelta() + aSize - aElement.Size());
}

void StretchToAnchorArea(Element& aElement) {
    const QRectF area = AnchorArea(aElement);
    // The division needs a scale other than zero; without one the size is left alone.
    if (const Vector2 scale = aElement.LocalScale(); scale.x != 0 && scale.y != 0)
        SetSizeKeepingAnchors(aElement, Vector2(area.width(), area.height()) / scale);
}

void MoveOnScreen(Element& aElement, Vector2 aShift) {
    const QQuickItem& parent = *aElement.parentItem();
    // Subtracting the mapped origin removes the parent's position and leaves its scale and
    // rotation. In a parent shown at double size, 10 pixels up become 5 units.
    const QPointF shift = parent.mapFromScene({aShift.x, -aShift.y}) - parent.mapFromScene({0, 0});
    aElement.SetAnchoredPosition(aElement.AnchoredPosition() + Vector2(shift.x(), -shift.y()));
}

} // namespace Vosk::StageLib::UI
