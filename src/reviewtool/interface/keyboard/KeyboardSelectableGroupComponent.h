#pragma once

#include "reviewtool/interface/keyboard/WindowKeyBehaviour.h"

#include <QQmlListProperty>

namespace Orvex::ReviewTool::View::Components {

/// Tab selects the next of its controls and Shift+Tab the previous, wrapping round; with none selected, Tab selects
/// the first. Escape and Return clear the selection.
class KeyboardSelectableGroupComponent : public Orvex::ReviewTool::View::Components::WindowKeyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> selectables READ QmlSelectables)

public:
    QList<QQuickItem*> Selectables;

    /// The control that comes after, or before, aCurrent; the first for one that is not a member.
    QQuickItem* Neighbour(QQuickItem* aCurrent, bool aBackward) const;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QQmlListProperty<QQuickItem> QmlSelectables() { return {this, &Selectables}; }
};

} // namespace Orvex::ReviewTool::View::Components
