/*
 * Queues pointer events as they arrive and replays them to the gesture recogniser once per
 * Dispatch. The filter on the window sees an event first and records a press as lying on the
 * interface; if no item above takes it, the event then reaches the catcher, whose filter marks
 * that queued press as free. The flag must therefore be settled before the next Dispatch empties
 * the queue. Wheel turns are queued by the catcher alone, and keys go straight to the keyboard.
 */
#include "platform/input/WindowInput.h"

#include "platform/device/Screen.h"

#include <QQuickItem>

namespace Orvex {

namespace {

/// How far one notch of the wheel spreads the fingers, in window heights.
constexpr float WHEEL_NOTCH_SPREAD = 0.035f;

/// The fingers that the mouse buttons stand for. Real touches have ids from 0 up.
struct MouseFinger {
    Qt::MouseButton Button;
    int Id;
    // Added to x after the conversion from window coordinates, so the right button's fingers stand
    // 16 apart with the pointer midway.
    float Offset;
};
constexpr MouseFinger MOUSE_FINGERS[] = {{Qt::LeftButton, -1, 0}, {Qt::RightButton, -2, -8}, {Qt::RightButton, -3, 8}};

bool IsFromTouchScreen(const QTouchEvent& aEvent) {
    return aEvent.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

WindowInput::WindowInput(GestureListener aListener)
    : _Catcher(new QQuickItem(Screen::Window().contentItem())), _Gestures(std::move(aListener)) {
    constexpr qreal FAR = 1e6;
    // The low z puts the catcher behind its siblings, and the huge size covers the window without
    // having to follow its resizing.
    _Catcher->setZ(-FAR);
    _Catcher->setSize({FAR, FAR});
    _Catcher->setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    _Catcher->setAcceptTouchEvents(true);
    _Catcher->installEventFilter(this);
    Screen::Window().installEventFilter(this);
}

WindowInput::~WindowInput() {
    // If the window's content item has already destroyed its child, the QPointer is null and this
    // does nothing.
    delete _Catcher;
}

void WindowInput::Dispatch(double aTime) {
    using enum PointerChange::Type;
    _Gestures.BeginFrame(aTime);
    // Emptying the queue before the loop means that a change queued by a listener during the
    // replay waits for the next frame and cannot disturb the iteration.
    for (const PointerChange& change : std::exchange(_Changes, {})) {
        switch (change.What) {
        case Press:
            _Gestures.Press(change.Id, change.Position, change.IsOnInterface);
            break;
        case Move:
            _Gestures.Move(change.Id, change.Position);
            break;
        case Release:
            _Gestures.Release(change.Id);
            break;
        case Cancel:
            _Gestures.Cancel();
            break;
        case Zoom:
            _Gestures.Zoom(change.Position, change.Amount);
            break;
        }
    }
    _Gestures.EndFrame();
}

bool WindowInput::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == _Catcher)
        return Catch(*aEvent);
    // Observing does not consume: returning false lets the event go on to the interface and
    // perhaps to the catcher.
    Observe(*aEvent);
    return false;
}

void WindowInput::Observe(const QEvent& aEvent) {
    switch (aEvent.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return ObserveMouse(static_cast<const QMouseEvent&>(aEvent));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return ObserveTouch(static_cast<const QTouchEvent&>(aEvent));
    case QEvent::TouchCancel:
        return _Changes.push_back({PointerChange::Type::Cancel});
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return _Keys.Handle(static_cast<const QKeyEvent&>(aEvent));
    case QEvent::FocusOut:
        return _Keys.ReleaseAll();
    default:
        return;
    }
}

void WindowInput::ObserveMouse(const QMouseEvent& aEvent) {
    using enum PointerChange::Type;
    // Qt can make mouse events out of touches; counting those too would give one finger two ids.
    if (aEvent.source() != Qt::MouseEventNotSynthesized)
        return;
    const auto queue = [&](PointerChange::Type aWhat, Qt::MouseButtons aButtons) {
        for (const MouseFinger& finger : MOUSE_FINGERS)
            if (aButtons.testFlag(finger.Button))
                _Changes.push_back(
                    {aWhat, finger.Id, Screen::FromWindow(aEvent.position()) + Vector2(finger.Offset, 0)});
    };
    // On a release, buttons() no longer contains the button that went up, so button() is added to
    // bring its finger to the final position before the Release.
    queue(Move, aEvent.buttons() | aEvent.button());
    if (aEvent.type() == QEvent::MouseButtonPress)
        queue(Press, aEvent.button());
    // Every button that is up, since a release goes unheard while a dialog of the desktop has the pointer.
    queue(Release, ~aEvent.buttons());
}

void WindowInput::ObserveTouch(const QTouchEvent& aEvent) {
    using enum PointerChange::Type;
    if (!IsFromTouchScreen(aEvent))
        return;
    // Released points get a Move here and their Release in a second pass, so every finger's
    // position is up to date before any of them lifts.
    for (const QEventPoint& point : aEvent.points())
        if (point.state() != QEventPoint::Stationary)
            _Changes.push_back({point.state() == QEventPoint::Pressed ? Press : Move, point.id(),
                                Screen::FromWindow(point.position())});
    for (const QEventPoint& point : aEvent.points())
        if (point.state() == QEventPoint::Released)
            _Changes.push_back({Release, point.id()});
}

bool WindowInput::Catch(QEvent& aEvent) {
    switch (aEvent.type()) {
    case QEvent::MouseButtonPress:
        // The loop goes on after a match because the right button has two fingers, -2 and -3, to
        // mark.
        for (const MouseFinger& finger : MOUSE_FINGERS)
            if (finger.Button == static_cast<QMouseEvent&>(aEvent).button())
                MarkFree(finger.Id);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        for (const QEventPoint& point : static_cast<QTouchEvent&>(aEvent).points())
            if (point.state() == QEventPoint::Pressed)
                MarkFree(point.id());
        break;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(aEvent);
        // A standard notch is 120 units: a delta of 240 is 2 notches, which on a screen 1000 high
        // makes a zoom of 2 * 0.035 * 1000 = 70. Finer wheels give fractions of a notch.
        const float notches = float(wheel.angleDelta().y()) / int(QWheelEvent::DefaultDeltasPerStep);
        _Changes.push_back({PointerChange::Type::Zoom, 0, Screen::FromWindow(wheel.position()),
                            notches * WHEEL_NOTCH_SPREAD * Screen::Size().y});
        break;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        break;
    default:
        return false;
    }
    aEvent.accept();
    return true;
}

void WindowInput::MarkFree(int aId) {
    // Searched from the newest, since a finger may press, lift and press again within one frame,
    // and the event being caught belongs to the last press. Without a match nothing changes.
    const auto press = std::find_if(_Changes.rbegin(), _Changes.rend(), [aId](const PointerChange& aChange) {
        return aChange.What == PointerChange::Type::Press && aChange.Id == aId;
    });
    if (press != _Changes.rend())
        press->IsOnInterface = false;
}

} // namespace Orvex
