#pragma once

#include "platform/mvc/SimpleCommand.h"
#include "renderserver/requests/RenderError.h"
#include "renderserver/requests/RenderRequestVO.h"

namespace Orvex::RenderServer::Controller::Commands::Rendering {

/// Takes the current request to its end: sets its bike up and, once that is shown, has it photographed. Whatever
/// happens, the request is answered once and then completed.
class RenderRequestFlowCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;

private:
    void SetUp(const Model::VO::RenderRequest& aRequest);
    void Capture(const Model::VO::RenderRequest& aRequest);
    void Fail(const Model::VO::RenderRequest& aRequest, Model::Enums::RenderError aError);

    /// Completing starts the next request, so a long queue would otherwise nest as deep as it is long.
    void CompleteAfterFrame(const Model::VO::RenderRequest& aRequest);
};

} // namespace Orvex::RenderServer::Controller::Commands::Rendering
