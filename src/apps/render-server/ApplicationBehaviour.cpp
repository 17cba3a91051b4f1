#include "apps/render-server/ApplicationBehaviour.h"

#include "apps/render-server/ApplicationFacade.h"
#include "platform/device/Screen.h"

namespace Orvex::RenderServer {

void ApplicationBehaviour::Start() {
    FrameLoop::Instance().SetTargetFrameRate(120);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    if (_Facade)
        return;
    _Facade = &ApplicationFacade::GetInstance();
    _Facade->Startup(*this);
}

void ApplicationBehaviour::OnDestroy() {
    if (!_Facade)
        return;
    _Facade->DestroyApplication();
    std::exchange(_Facade, nullptr)->Dispose();
}

} // namespace Orvex::RenderServer
