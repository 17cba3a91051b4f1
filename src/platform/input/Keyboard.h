#pragma once

#include "platform/input/KeyCode.h"

#include <set>

#include <QString>

class QKeyEvent;

namespace Orvex {

/// Collects key events between frames.
class Keyboard {
public:
    struct Changes {
        std::set<KeyCode> Pressed;
        QString Typed;
    };

    void Handle(const QKeyEvent& aEvent);

    /// For when the window loses the focus and will not hear the releases.
    void ReleaseAll() { _Held.clear(); }

    bool IsHeld(KeyCode aKey) const { return _Held.contains(aKey); }

    /// What has happened since the last call.
    Changes TakeChanges() { return std::exchange(_Changes, {}); }

private:
    std::set<KeyCode> _Held;
    Changes _Changes;
};

} // namespace Orvex
