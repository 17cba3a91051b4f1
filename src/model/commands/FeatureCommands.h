#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

/// Selects a feature of the current variant by id, or none.
class SelectBikeFeatureCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Steps from the overview to the first feature, and on as far as the last.
class SelectNextBikeFeatureCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Steps back through the features, and from the first to the overview.
class SelectPreviousBikeFeatureCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Selects a close-up by id, or none.
class SelectBikeUSPFeatureCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Steps to the first close-up, and on as far as the last.
class SelectNextUSPFeatureCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Steps back as far as the first close-up, which is also where it starts when none is current.
class SelectPreviousUSPFeatureCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Configuration
