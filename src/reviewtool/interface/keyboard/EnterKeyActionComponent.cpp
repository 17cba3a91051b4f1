/*
 * Fires the button's click event on Return, whichever control has the focus, provided the button
 * is set and interactable.
 */
#include "reviewtool/interface/keyboard/EnterKeyActionComponent.h"

#include <QKeyEvent>

namespace Orvex::ReviewTool::View::Components {

bool EnterKeyActionComponent::eventFilter(QObject*, QEvent* aEvent) {
    if (aEvent->type() == QEvent::KeyPress && IsReturn(static_cast<const QKeyEvent&>(*aEvent)) && _Action &&
        IsActiveAndEnabled() && _Action->IsInteractable())
        _Action->OnClick();
    // The key is never consumed, so the focused control still gets it.
    return false;
}

} // namespace Orvex::ReviewTool::View::Components
