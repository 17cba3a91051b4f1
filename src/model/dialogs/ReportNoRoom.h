#pragma once

#include "core/dialogs/NotificationRequestVO.h"
#include "core/notes/OrvexCoreNotes.h"
#include "platform/mvc/Notifier.h"

namespace Orvex::Bikes::Model::Proxies {

/// Tells the user that a choice could not be kept on the device, as when its disk is full.
inline void ReportNoRoom(const Notifier& aSender) {
    aSender.SendNotification(
        Core::Controller::Notes::OrvexCoreNotes::REQUEST_NOTIFICATION,
        Core::Model::VO::NotificationRequestVO{Core::Model::Enums::NotificationType::LowDiskSpace});
}

} // namespace Orvex::Bikes::Model::Proxies
