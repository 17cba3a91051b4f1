#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

/// Keeps the download state of the models in step with the bundle store.
class UpdateAssetLoadedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Configuration
