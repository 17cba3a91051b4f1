#pragma once

#include "baselib/input/InputController.h"

namespace Orvex::Bikes::View::Components {

/// Passes each new screen size on between Start and Stop, which a view calls as it is enabled and disabled.
class ResizeListener : private Lifetime {
public:
    void Start(std::function<void(Vector2 aScreenSize)> aOnResize) {
        Stop();
        Vosk::StageLib::Input::InputController::Instance().Resize.Add(
            this, [onResize = std::move(aOnResize)](const auto& aEvent) { onResize(aEvent.NewSize); });
    }

    void Stop() { RenewLifetime(); }
};

} // namespace Orvex::Bikes::View::Components
