#pragma once

#include "platform/input/GestureRecognizer.h"
#include "platform/input/Keyboard.h"

#include <QPointer>
#include <QQuickWindow>

namespace Orvex {

/// Watches the window's touch, mouse, wheel and key events, and hands them to the recogniser once a frame.
///
/// The left button is a finger, the right button two fingers side by side, and the wheel pinches. An item below all
/// others catches the presses and wheel turns that the interface lets through.
class WindowInput : public QObject {
public:
    explicit WindowInput(GestureListener aListener);
    ~WindowInput() override;

    /// Runs the recogniser over what has arrived since the last call.
    void Dispatch(double aTime);

    GestureRecognizer& Gestures() { return _Gestures; }
    Keyboard& Keys() { return _Keys; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    struct PointerChange {
        enum class Type { Press, Move, Release, Cancel, Zoom } What;
        int Id = 0;
        Vector2 Position{0};
        float Amount = 0;
        bool IsOnInterface = true;
    };

    void Observe(const QEvent& aEvent);
    void ObserveMouse(const QMouseEvent& aEvent);
    void ObserveTouch(const QTouchEvent& aEvent);
    bool Catch(QEvent& aEvent);
    void MarkFree(int aId);

    QPointer<QQuickItem> _Catcher;
    GestureRecognizer _Gestures;
    Keyboard _Keys;
    std::vector<PointerChange> _Changes;
};

} // namespace Orvex
