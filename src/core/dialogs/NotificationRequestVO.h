#pragma once

#include <any>

#include "core/dialogs/NotificationResponseHandler.h"
#include "core/dialogs/NotificationType.h"

namespace Orvex::Core::Model::VO {

/// Asks for a dialog of a given kind.
struct NotificationRequestVO {
    Enums::NotificationType NotificationType{};
    NotificationResponseHandler ResponseHandler;
    /// The item that the question is about or, for RemoveBike, the size as a QString.
    std::any NotificationTarget;
    /// The item that conflicts with the target.
    std::any NotificationConflict;
};

} // namespace Orvex::Core::Model::VO
