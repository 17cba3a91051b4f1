#pragma once

#include "core/dialogs/NotificationResponseHandler.h"
#include "platform/device/Links.h"

namespace Orvex::Bikes::Controller::Commands {

/// The answer to a dialog whose yes leads out of the application.
inline Core::Model::VO::NotificationResponseHandler OpenOnYes(const QString& aLink) {
    return [aLink](bool aIsYes) {
        if (aIsYes)
            OpenLink(aLink);
    };
}

} // namespace Orvex::Bikes::Controller::Commands
