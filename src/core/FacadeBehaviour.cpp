/*
 * Ties a facade's life to its scene: Start fetches it and announces STARTUP, OnDestroy disposes of
 * it.
 */
#include "core/FacadeBehaviour.h"

#include "platform/mvc/Facade.h"

namespace Orvex::Core {

FacadeBehaviour::FacadeBehaviour(int aFrameRate, ScreenOrientation aOrientation)
    : _FrameRate(aFrameRate), _Orientation(aOrientation) {}

void FacadeBehaviour::Start() {
    FrameLoop::Instance().SetTargetFrameRate(_FrameRate);
    Screen::SetOrientation(_Orientation);
    _Facade = &GetApplicationFacade();
    _Facade->SendNotification(STARTUP, static_cast<CoreBehaviour*>(this));
}

void FacadeBehaviour::OnDestroy() {
    // Null when Start never ran, so there is nothing to end.
    if (!_Facade)
        return;
    OnFacadeEnding(*_Facade);
    std::exchange(_Facade, nullptr)->Dispose();
}

} // namespace Orvex::Core
