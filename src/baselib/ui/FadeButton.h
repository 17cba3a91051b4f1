#pragma once

#include "platform/ui/Button.h"

namespace Vosk::StageLib::UI {

/// A button that fades through the BaseFadeTransitionBehavior declared in it, and keeps its taps from the 3D gestures.
class FadeButton : public Orvex::Button {
    Q_OBJECT
    QML_ELEMENT

public:
    FadeButton();

    void Show(bool aDoShow, float aDuration, float aDelay);
    void Show(bool aDoShow, bool aDoAnimate);

    /// Switches the button off at once.
    void Hide() { SetActive(false); }
};

} // namespace Vosk::StageLib::UI
