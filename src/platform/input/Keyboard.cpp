/*
 * Translates Qt key events into KeyCode values and records them in two ways: which keys are down
 * now, and what was pressed or typed since TakeChanges was last called. Text and keys go separate
 * ways, so Shift+A adds "A" to Typed but the code of "a" to Pressed.
 */
#include "platform/input/Keyboard.h"

#include <QKeyEvent>

namespace Orvex {

namespace {

// Qt names both keys of a modifier pair alike; only the window system's key symbol tells them apart.
bool IsRightHandModifier(const QKeyEvent& aEvent) {
    constexpr quint32 SHIFT = 0xffe2, CONTROL = 0xffe4, META = 0xffe8, ALT = 0xffea, SUPER = 0xffec;
    const quint32 symbol = aEvent.nativeVirtualKey();
    return symbol == SHIFT || symbol == CONTROL || symbol == META || symbol == ALT || symbol == SUPER;
}

KeyCode CodeOf(const QKeyEvent& aEvent) {
    using enum KeyCode;
    const bool isRight = IsRightHandModifier(aEvent);
    switch (aEvent.key()) {
    case Qt::Key_Shift:
        return isRight ? RightShift : LeftShift;
    case Qt::Key_Control:
        return isRight ? RightControl : LeftControl;
    case Qt::Key_Alt:
        return isRight ? RightAlt : LeftAlt;
    case Qt::Key_AltGr:
        return RightAlt;
    case Qt::Key_Meta:
        return isRight ? RightCommand : LeftCommand;
    case Qt::Key_Super_L:
        return LeftCommand;
    case Qt::Key_Super_R:
        return RightCommand;
    case Qt::Key_Up:
        return UpArrow;
    case Qt::Key_Down:
        return DownArrow;
    case Qt::Key_Right:
        return RightArrow;
    case Qt::Key_Left:
        return LeftArrow;
    case Qt::Key_PageUp:
        return PageUp;
    case Qt::Key_PageDown:
        return PageDown;
    case Qt::Key_Delete:
        return Delete;
    default:
        // Qt gives letters their upper-case code, so Key_A (65) becomes 97. Keys beyond the tilde
        // that have no case above, such as Escape, become None, which Handle stores like any other
        // code.
        return aEvent.key() <= Qt::Key_AsciiTilde ? KeyCode(QChar(aEvent.key()).toLower().unicode()) : None;
    }
}

} // namespace

void Keyboard::Handle(const QKeyEvent& aEvent) {
    const bool isPress = aEvent.type() == QEvent::KeyPress;
    if (isPress)
        _Changes.Typed += aEvent.text();
    // Repeats add text but stop here, so a key kept down counts as one press.
    if (aEvent.isAutoRepeat())
        return;

    const KeyCode key = CodeOf(aEvent);
    if (isPress) {
        _Held.insert(key);
        _Changes.Pressed.insert(key);
    } else {
        // Pressed keeps the key, so a tap that begins and ends between two frames is still
        // reported.
        _Held.erase(key);
    }
}

} // namespace Orvex
