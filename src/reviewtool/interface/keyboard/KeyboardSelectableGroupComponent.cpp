/*
 * Moves the focus among a fixed list of items by catching Tab before the window delivers it. The
 * base class installs the filter and supplies the window; this class picks the target item.
 */
#include "reviewtool/interface/keyboard/KeyboardSelectableGroupComponent.h"

#include <QKeyEvent>

namespace Orvex::ReviewTool::View::Components {

QQuickItem* KeyboardSelectableGroupComponent::Neighbour(QQuickItem* aCurrent, bool aBackward) const {
    const qsizetype count = Selectables.size();
    const qsizetype index = Selectables.indexOf(aCurrent);
    if (count == 0 || (index >= 0 && count < 2))
        return index >= 0 ? aCurrent : (count > 0 ? Selectables.front() : nullptr);
    if (index < 0)
        return Selectables.front();
    // Stepping back is written as count - 1 forward to avoid a negative index: of four items,
    // index 0 goes to (0 + 3) % 4 = 3.
    return Selectables[(index + (aBackward ? count - 1 : 1)) % count];
}

bool KeyboardSelectableGroupComponent::eventFilter(QObject*, QEvent* aEvent) {
    if (aEvent->type() != QEvent::KeyPress || !IsActiveAndEnabled())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*aEvent);
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        QQuickItem* current = Window()->activeFocusItem();
        const bool backward = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
        // Focus on an item outside the group counts as no selection, so Tab in either direction
        // then goes to the first item.
        if (QQuickItem* next = Neighbour(Selectables.contains(current) ? current : nullptr, backward))
            next->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    if (key.key() == Qt::Key_Escape || IsReturn(key))
        if (QQuickItem* current = Window()->activeFocusItem(); Selectables.contains(current))
            current->setFocus(false);
    // Return must travel on so that other filters on the window can act on it.
    return false;
}

} // namespace Orvex::ReviewTool::View::Components
