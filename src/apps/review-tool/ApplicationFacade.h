/*
 * Sets up the review tool through a facade held under KEY, which other code can read to name the
 * same instance; STARTUP then runs StartupCommand.
 */
#pragma once

#include "apps/review-tool/StartupCommand.h"
#include "core/FacadeBehaviour.h"
#include "platform/mvc/Facade.h"

namespace Orvex::ReviewTool {

class ApplicationFacade : public Facade {
public:
    static constexpr char KEY[] = "ReviewTool";

    static ApplicationFacade& GetInstance() { return Facade::GetInstance<ApplicationFacade>(KEY); }

protected:
    void InitializeController() override {
        RegisterCommand<Controller::Commands::StartupCommand>(Core::FacadeBehaviour::STARTUP);
    }
};

} // namespace Orvex::ReviewTool
