#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

/// Deletes a model's bundle from the device.
class DeselectModelCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Configuration
