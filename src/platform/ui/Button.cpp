/*
 * Keeps two flags that signal only real changes, so setting the same value again is silent, and
 * passes clicks on to listeners while the button is interactable.
 */
#include "platform/ui/Button.h"

#include <QCursor>

namespace Orvex {

Button::Button() {
    setCursor(Qt::PointingHandCursor);
}

void Button::SetInteractable(bool aIsInteractable) {
    if (std::exchange(_IsInteractable, aIsInteractable) != aIsInteractable)
        Q_EMIT interactableChanged();
}

void Button::SetSelected(bool aIsSelected) {
    if (std::exchange(_IsSelected, aIsSelected) != aIsSelected)
        Q_EMIT selectedChanged();
}

void Button::HandleClick() {
    if (_IsInteractable)
        OnClick();
}

} // namespace Orvex
