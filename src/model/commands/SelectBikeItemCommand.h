#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

/// Fits or removes an accessory, or changes the colour, on the current bike under the accessory rules.
class SelectBikeItemCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Configuration
