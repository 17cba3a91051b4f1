/*
 * Tells whether a screen point lies on an active UI element that has this component beside it,
 * searching the scene anew on each call.
 */
#include "showroom/cameras/CameraUIBlockerComponent.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Element.h"

namespace Orvex::ReviewTool::View::Components {

bool CameraUIBlockerComponent::Blocks(const Vector2& aScreenPoint) {
    return std::ranges::any_of(Scene::FindAllOfType<CameraUIBlockerComponent>(), [&](const Behaviour* aBlocker) {
        const auto* element = aBlocker->GetComponent<Element>();
        // A blocker without an Element blocks nothing.
        return element && element->IsActiveInHierarchy() && element->ContainsScreenPoint(aScreenPoint);
    });
}

} // namespace Orvex::ReviewTool::View::Components
