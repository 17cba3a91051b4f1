#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"

namespace Orvex::Bikes::View::Components {

/// A single fading button, on whose object it sits. It reports clicks from its first show on.
class MenuButtonView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised with "MenuButton".
    std::function<void(const QString&)> OnClick;

    void Show(float aDuration, float aStartDelay) override;
    void HandleButtonClick();

private:
    bool _IsWired = false;
};

} // namespace Orvex::Bikes::View::Components
