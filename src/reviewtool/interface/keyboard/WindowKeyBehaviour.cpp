/*
 * Ties an event filter to the enabled time of a behaviour: enabling attaches it to the object's
 * window, disabling detaches it.
 */
#include "reviewtool/interface/keyboard/WindowKeyBehaviour.h"

#include <QKeyEvent>

namespace Orvex::ReviewTool::View::Components {

bool WindowKeyBehaviour::IsReturn(const QKeyEvent& aEvent) {
    return aEvent.key() == Qt::Key_Return || aEvent.key() == Qt::Key_Enter;
}

void WindowKeyBehaviour::OnEnable() {
    WatchWindow(Object()->window());
}

void WindowKeyBehaviour::OnDisable() {
    WatchWindow(nullptr);
}

void WindowKeyBehaviour::WatchWindow(QQuickWindow* aWindow) {
    // Detaching comes first, while the pointer still names the old window.
    if (_Window)
        _Window->removeEventFilter(this);
    _Window = aWindow;
    if (_Window)
        _Window->installEventFilter(this);
}

} // namespace Orvex::ReviewTool::View::Components
