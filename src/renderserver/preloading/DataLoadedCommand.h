#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::RenderServer::Controller::Commands::Prepare {

/// Once the mapping, the manifest and the camera presets are in, downloads the missing bundles one at a time.
class DataLoadedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::RenderServer::Controller::Commands::Prepare
