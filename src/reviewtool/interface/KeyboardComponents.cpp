/*
 * Handles Tab, Escape and Return at window level for two behaviours, which each install themselves
 * as an event filter on the window when enabled and take the filter off when disabled. The group
 * works out which of its items should have the focus and moves it there; the other behaviour fires
 * a button's click event. Both hand Return on after acting on it, so one press can clear a
 * selection and also click a button.
 */
#include "reviewtool/interface/KeyboardComponents.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace Orvex::ReviewTool::View::Components {

namespace {

bool IsReturn(const QKeyEvent& aEvent) {
    return aEvent.key() == Qt::Key_Return || aEvent.key() == Qt::Key_Enter;
}

/// Key presses reach the focused control first, so the window's events are watched before that.
void WatchWindow(QObject& aFilter, QPointer<QQuickWindow>& aWindow, QQuickWindow* aNew) {
    // The old window is released before the pointer is overwritten, or the filter would stay on it
    // for good. The QPointer reads null if that window has already been destroyed.
    if (aWindow)
        aWindow->removeEventFilter(&aFilter);
    aWindow = aNew;
    if (aWindow)
        aWindow->installEventFilter(&aFilter);
}

} // namespace

QQuickItem* KeyboardSelectableGroupComponent::Neighbour(QQuickItem* aCurrent, bool aBackward) const {
    const qsizetype count = Selectables.size();
    const qsizetype index = Selectables.indexOf(aCurrent);
    // An empty list gives null, and a sole member is its own neighbour.
    if (count == 0 || (index >= 0 && count < 2))
        return index >= 0 ? aCurrent : (count > 0 ? Selectables.front() : nullptr);
    if (index < 0)
        return Selectables.front();
    // Going back adds count - 1 instead of subtracting 1, which keeps the sum from going negative.
    // With three items, back from index 0 is (0 + 2) % 3 = 2, and forward from index 2 is (2 + 1)
    // % 3 = 0.
    return Selectables[(index + (aBackward ? count - 1 : 1)) % count];
}

void KeyboardSelectableGroupComponent::OnEnable() {
    WatchWindow(*this, _Window, Object()->window());
}

void KeyboardSelectableGroupComponent::OnDisable() {
    WatchWindow(*this, _Window, nullptr);
}

bool KeyboardSelectableGroupComponent::eventFilter(QObject*, QEvent* aEvent) {
    // The filter sees all of the window's events, so the cast to QKeyEvent below is valid only
    // after this type check.
    if (aEvent->type() != QEvent::KeyPress || !IsActiveAndEnabled())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*aEvent);
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        QQuickItem* current = _Window->activeFocusItem();
        const bool backward = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
        if (QQuickItem* next = Neighbour(Selectables.contains(current) ? current : nullptr, backward))
            next->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // Tab is consumed even when there is nothing to select, so Qt's own focus chain does not
        // move the focus as well.
        return true;
    }
    if (key.key() == Qt::Key_Escape || IsReturn(key))
        if (QQuickItem* current = _Window->activeFocusItem(); Selectables.contains(current))
            current->setFocus(false);
    // Escape and Return are passed on after the focus is cleared.
    return false;
}

void EnterKeyActionComponent::OnEnable() {
    WatchWindow(*this, _Window, Object()->window());
}

void EnterKeyActionComponent::OnDisable() {
    WatchWindow(*this, _Window, nullptr);
}

bool EnterKeyActionComponent::eventFilter(QObject*, QEvent* aEvent) {
    if (aEvent->type() == QEvent::KeyPress && IsReturn(static_cast<const QKeyEvent&>(*aEvent)) && _Action &&
        IsActiveAndEnabled() && _Action->IsInteractable())
        _Action->OnClick();
    return false;
}

} // namespace Orvex::ReviewTool::View::Components
