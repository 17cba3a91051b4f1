/*
 * Turns the mouse events of one left-button press into the press, drag, exit, release and click
 * calls. Held lasts from the press until the release or the loss of the grab, while pressed also
 * follows whether the pointer is inside. State is updated before the handlers run, so they see the
 * new values.
 */
#include "platform/ui/PointerArea.h"

#include "platform/async/Failure.h"
#include "platform/device/Screen.h"

namespace Orvex {

PointerArea::PointerArea() {
    SetBlocksInput(true);
}

void PointerArea::mousePressEvent(QMouseEvent* aEvent) {
    aEvent->accept();
    if (aEvent->button() != Qt::LeftButton)
        return;
    _IsHeld = true;
    _Position = Screen::FromWindow(aEvent->scenePosition());
    SetPressed(true);
    RunReporting([this] { OnPress(_Position); });
}

void PointerArea::mouseMoveEvent(QMouseEvent* aEvent) {
    if (!_IsHeld)
        return;
    _Position = Screen::FromWindow(aEvent->scenePosition());
    // Read before SetPressed overwrites it, so that OnExit fires once for each crossing and not on
    // every move outside.
    const bool wasInside = _IsPressed;
    SetPressed(contains(aEvent->position()));
    RunReporting([&] {
        OnDrag(_Position);
        if (wasInside && !_IsPressed)
            OnExit(_Position);
    });
}

void PointerArea::mouseReleaseEvent(QMouseEvent* aEvent) {
    if (!_IsHeld || aEvent->button() != Qt::LeftButton)
        return;
    _Position = Screen::FromWindow(aEvent->scenePosition());
    // Clears _IsHeld, so an ungrab that follows raises no second OnRelease.
    EndPress();
    if (contains(aEvent->position()))
        RunReporting([this] { HandleClick(); });
}

void PointerArea::mouseUngrabEvent() {
    EndPress();
}

void PointerArea::SetPressed(bool aIsPressed) {
    if (std::exchange(_IsPressed, aIsPressed) != aIsPressed)
        Q_EMIT pressedChanged();
}

void PointerArea::EndPress() {
    SetPressed(false);
    if (std::exchange(_IsHeld, false))
        RunReporting([this] { OnRelease(_Position); });
}

} // namespace Orvex
