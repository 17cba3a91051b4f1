#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

/// Sends PREVIEW_BIKE with a clone of the current bike that carries one more accessory.
class PreviewItemCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Configuration
