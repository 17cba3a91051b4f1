#pragma once

#include "reviewtool/interface/keyboard/WindowKeyBehaviour.h"

namespace Orvex::ReviewTool::View::Components {

/// Tab selects the next of its controls and Shift+Tab the previous, wrapping round; with none selected, Tab selects
/// the first. Escape and Return clear the selection.
class KeyboardSelectableGroupComponent : public Orvex::ReviewTool::View::Components::WindowKeyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> selectables MEMBER Selectables)

public:
    QList<QQuickItem*> Selectables;

    /// The control that comes after, or before, aCurrent; the first for one that is not a member.
    QQuickItem* Neighbour(QQuickItem* aCurrent, bool aBackward) const;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
};

} // namespace Orvex::ReviewTool::View::Components
