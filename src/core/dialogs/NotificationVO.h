#pragma once

#include <QString>

#include "core/dialogs/NotificationResponseHandler.h"

namespace Orvex::Core::Model::VO {

/// What the notification panel shows.
struct NotificationVO {
    QString Title;
    QString Body;
    QString NoText;
    QString YesText;
    bool showNoText = true;
    NotificationResponseHandler ResponseHandler;
};

} // namespace Orvex::Core::Model::VO
