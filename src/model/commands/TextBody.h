#pragma once

#include "platform/mvc/Notification.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

/// The id or name that a request carries. A body of another kind counts as none.
inline QString TextBody(const Notification& aNotification) {
    const QString* text = aNotification.TryBody<QString>();
    return text ? *text : QString();
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
