#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

/// Shows the saved bike of the current model, or a new bike on one of its variants.
class SelectVariantCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;

private:
    void SelectMyBike(const QString& aCurrentChoice) const;
    void SelectVariant(const QString& aVariantId) const;
};

} // namespace Orvex::Bikes::Controller::Commands::Configuration
