#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"

// Desktop aids: Tab moves through a screen's fields, Return acts.
namespace Orvex::ReviewTool::View::Components {

/// Tab selects the next of its controls and Shift+Tab the previous, wrapping round; with none selected, Tab selects
/// the first. Escape and Return clear the selection.
class KeyboardSelectableGroupComponent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> selectables MEMBER Selectables)

public:
    QList<QQuickItem*> Selectables;

    /// The control that comes after, or before, aCurrent; the first for one that is not a member.
    QQuickItem* Neighbour(QQuickItem* aCurrent, bool aBackward) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QPointer<QQuickWindow> _Window;
};

/// Return and keypad Enter click its button while the object is active.
class EnterKeyActionComponent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Button* action MEMBER _Action)

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    Button* _Action = nullptr;
    QPointer<QQuickWindow> _Window;
};

} // namespace Orvex::ReviewTool::View::Components
