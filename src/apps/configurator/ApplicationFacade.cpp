/*
 * Connects the application's start to its command and passes changes of the screen size on to the
 * application proxy.
 */
#include "apps/configurator/ApplicationFacade.h"

#include "apps/configurator/startup/StartupCommand.h"
#include "model/base/ConsumerFacade.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes {

ApplicationFacade& ApplicationFacade::GetInstance() {
    return Facade::GetInstance<ApplicationFacade>(FACADE_KEY);
}

void ApplicationFacade::InitializeController() {
    // Must be registered before Startup sends the notification, or no command would answer it.
    RegisterCommand<Controller::Commands::StartupCommand>(STARTUP);
}

void ApplicationFacade::Startup(ApplicationBehaviour* aBehaviour) {
    SendNotification(STARTUP, aBehaviour);
}

void ApplicationFacade::UpdateResizeChange() {
    auto* application = RetrieveProxy<Model::Proxies::ApplicationProxy>();
    // Sets the orientation that the proxy already holds, so a resize leaves its value as it is.
    application->SetScreenOrientation(application->GetScreenOrientation(), false);
}

} // namespace Orvex::Bikes
