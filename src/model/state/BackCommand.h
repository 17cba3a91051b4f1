#pragma once

#include "model/state/ApplicationState.h"
#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands {

/// Decides where "back" leads from the current screen.
class BackCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;

private:
    void GoTo(Model::Enums::ApplicationState aState) const;
    void GoToLastState() const;
    void LeaveExplore() const;
    void ToggleMenu() const;
};

} // namespace Orvex::Bikes::Controller::Commands
