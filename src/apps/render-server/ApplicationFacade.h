/*
 * Sets up the render server through a facade held under the key "RenderServer": once
 * InitializeController has bound STARTUP to StartupCommand, sending that notification runs the
 * whole preparation.
 */
#pragma once

#include "apps/render-server/StartupCommand.h"
#include "core/FacadeBehaviour.h"
#include "platform/mvc/Facade.h"

namespace Orvex::RenderServer {

class ApplicationFacade : public Facade {
public:
    static ApplicationFacade& GetInstance() { return Facade::GetInstance<ApplicationFacade>("RenderServer"); }

protected:
    void InitializeController() override {
        RegisterCommand<Controller::Commands::Prepare::StartupCommand>(Core::FacadeBehaviour::STARTUP);
    }
};

} // namespace Orvex::RenderServer
