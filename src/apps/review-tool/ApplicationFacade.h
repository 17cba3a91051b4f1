#pragma once

#include "apps/review-tool/ApplicationBehaviour.h"
#include "apps/review-tool/StartupCommand.h"

namespace Orvex::ReviewTool {

class ApplicationFacade : public Facade {
public:
    static constexpr char STARTUP[] = "Startup";
    static constexpr char APP_VERSION[] = "v1.0.0";
    static constexpr char KEY[] = "ReviewTool";

    static ApplicationFacade& GetInstance() { return Facade::GetInstance<ApplicationFacade>(KEY); }

    ApplicationBehaviour* AppBehavior() const { return _AppBehaviour; }

    void Startup(ApplicationBehaviour& aApplication) {
        _AppBehaviour = &aApplication;
        SendNotification(STARTUP, static_cast<Core::CoreBehaviour*>(_AppBehaviour));
    }

protected:
    void InitializeController() override { RegisterCommand<Controller::Commands::StartupCommand>(STARTUP); }

private:
    ApplicationBehaviour* _AppBehaviour = nullptr;
};

} // namespace Orvex::ReviewTool
