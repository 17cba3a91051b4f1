#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

/// Opens a model: fetches its logo and its product data, makes its saved or default bike current and goes to the
/// explore screen. It runs for SELECT_MODEL, and again for BIKE_MODEL_DATA_LOADED when the data had to be loaded.
class SelectModelCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Configuration
