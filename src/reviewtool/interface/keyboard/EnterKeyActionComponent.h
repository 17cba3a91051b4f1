#pragma once

#include "platform/ui/Button.h"
#include "reviewtool/interface/keyboard/WindowKeyBehaviour.h"

namespace Orvex::ReviewTool::View::Components {

/// Return and keypad Enter click its button while the object is active.
class EnterKeyActionComponent : public Orvex::ReviewTool::View::Components::WindowKeyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Button* action MEMBER _Action)

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    Button* _Action = nullptr;
};

} // namespace Orvex::ReviewTool::View::Components
