#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::ReviewTool::Controller::Commands {

/// Turns a confirmed annotation into the decision to post: the comment, the pictures as JPEG data addresses and the
/// camera's pose.
class RequestAddAnnotationCommand : public SimpleCommand {
public:
    static constexpr int JPEG_QUALITY = 90;

    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::ReviewTool::Controller::Commands
