#include "apps/review-tool/ApplicationBehaviour.h"

#include "apps/review-tool/ApplicationFacade.h"
#include "platform/device/Screen.h"

namespace Orvex::ReviewTool {

void ApplicationBehaviour::Start() {
    FrameLoop::Instance().SetTargetFrameRate(60);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    if (_Facade)
        return;
    _Facade = &ApplicationFacade::GetInstance();
    _Facade->Startup(*this);
}

void ApplicationBehaviour::OnDestroy() {
    if (_Facade)
        std::exchange(_Facade, nullptr)->Dispose();
}

} // namespace Orvex::ReviewTool
