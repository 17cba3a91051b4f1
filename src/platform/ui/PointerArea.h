#pragma once

#include "platform/async/Event.h"
#include "platform/ui/Element.h"

namespace Orvex {

/// An element that follows one press of finger or mouse. Positions are screen pixels, y up.
class PointerArea : public Orvex::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    PointerArea();

    Event<Vector2> OnPress;
    Event<Vector2> OnDrag;

    /// The held pointer has left the rectangle.
    Event<Vector2> OnExit;

    /// Ends every press, also one that a scroll view takes over.
    Event<Vector2> OnRelease;

    /// Held, and inside the rectangle.
    bool IsPressed() const { return _IsPressed; }

Q_SIGNALS:
    void pressedChanged();

protected:
    /// Pressed and released inside the rectangle.
    virtual void HandleClick() {}

    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;
    void mouseUngrabEvent() override;

private:
    void SetPressed(bool aIsPressed);
    void EndPress();

    Vector2 _Position{0};
    bool _IsHeld = false;
    bool _IsPressed = false;
};

} // namespace Orvex
