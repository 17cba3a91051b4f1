#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"

namespace Orvex::Bikes::View::Components {

/// A panel that slides in from the right edge of the screen and back out, instead of fading. The catalogue's details,
/// filter list and price panel are such panels.
class SlidingPanel : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT

public:
    SlidingPanel() { _FadeEnabled = false; }

    /// With a duration it slides in, otherwise it is in place at once.
    void Show(float aDuration, float aStartDelay) override;

    /// With a duration it slides out and hides at the end, otherwise it hides at once.
    void Hide(float aDuration, float aEndDelay) override;

private:
    Task RunSlide(bool aSlideIn, bool aAnimate);
};

} // namespace Orvex::Bikes::View::Components
