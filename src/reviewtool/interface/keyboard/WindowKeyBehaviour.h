#pragma once

#include "platform/scene/Behaviour.h"

#include <QPointer>
#include <QQuickWindow>

class QKeyEvent;

namespace Orvex::ReviewTool::View::Components {

/// The base of the desktop's keyboard aids. While it is enabled it watches its window's events, which reach it before
/// the focused control: a subclass reads them in eventFilter.
class WindowKeyBehaviour : public Orvex::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    static bool IsReturn(const QKeyEvent& aEvent);

    /// Null while the behaviour is disabled.
    QQuickWindow* Window() const { return _Window; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void WatchWindow(QQuickWindow* aWindow);

    QPointer<QQuickWindow> _Window;
};

} // namespace Orvex::ReviewTool::View::Components
