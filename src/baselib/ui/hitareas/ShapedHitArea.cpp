/*
 * Limits where an element takes the pointer: Awake installs a HitMask, which Qt Quick asks about a
 * point, and the mask asks the element's areas through IsHit.
 */
#include "baselib/ui/hitareas/ShapedHitArea.h"

#include "platform/device/Screen.h"
#include "platform/ui/Element.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

bool ShapedHitArea::IsRaycastLocationValid(Vector2 aScreenPoint) const {
    return IsHit(Object()->mapFromScene(Screen::ToWindow(aScreenPoint)));
}

void ShapedHitArea::Awake() {
    if (auto* element = GetComponent<Element>())
        element->SetBlocksInput(true);
    // Several areas share the first one's mask, as it looks up all of them itself.
    if (!Object()->containmentMask())
        Object()->setContainmentMask(new HitMask(Object()));
}

bool ShapedHitArea::IsHit(QPointF aItemPoint) const {
    const QSizeF size = Object()->size();
    // In a 200x100 element the point (150, 25) becomes (0.5, 0.5). An empty element is never hit,
    // which also avoids dividing by zero.
    return !size.isEmpty() &&
           IsInShape({2 * aItemPoint.x() / size.width() - 1, 1 - 2 * aItemPoint.y() / size.height()});
}

bool HitMask::contains(const QPointF& aPoint) const {
    const auto* element = static_cast<QQuickItem*>(parent());
    const auto areas = element->findChildren<ShapedHitArea*>(Qt::FindDirectChildrenOnly);
    // With no enabled area the whole rectangle counts.
    return element->boundingRect().contains(aPoint) && std::ranges::all_of(areas, [&](const ShapedHitArea* aArea) {
               return !aArea->IsActiveAndEnabled() || aArea->IsHit(aPoint);
           });
}

} // namespace Vosk::StageLib::UI
