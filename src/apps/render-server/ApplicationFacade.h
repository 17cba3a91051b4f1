#pragma once

#include "apps/render-server/ApplicationBehaviour.h"
#include "apps/render-server/StartupCommand.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer {

class ApplicationFacade : public Facade {
public:
    static constexpr char STARTUP[] = "Startup";

    static ApplicationFacade& GetInstance() { return Facade::GetInstance<ApplicationFacade>("RenderServer"); }

    ApplicationBehaviour* AppBehavior() const { return _AppBehaviour; }

    void Startup(ApplicationBehaviour& aApplication) {
        _AppBehaviour = &aApplication;
        SendNotification(STARTUP, _AppBehaviour);
    }

    void DestroyApplication() { SendNotification(Controller::Notes::RenderServerNotes::CORE_APPLICATION_DESTROYED); }

protected:
    void InitializeController() override { RegisterCommand<Controller::Commands::Prepare::StartupCommand>(STARTUP); }

private:
    ApplicationBehaviour* _AppBehaviour = nullptr;
};

} // namespace Orvex::RenderServer
