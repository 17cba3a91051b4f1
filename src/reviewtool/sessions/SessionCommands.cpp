/*
 * Two commands that turn notifications into actions: one passes a role assignment on to the review
 * service's proxy, the other reports a failure of that service to the user. Neither keeps any
 * state.
 */
#include "reviewtool/sessions/SessionCommands.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/interface/DialogVO.h"
#include "reviewtool/records/AssignUserParams.h"
#include "reviewtool/shell/CommandLog.h"
#include "reviewtool/shell/ReviewToolNotes.h"

namespace Orvex::ReviewTool::Controller::Commands {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Model::VO::AssignUserParams;
using Notes::ReviewToolNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

void RequestAssignUserToSessionCommand::Execute(const Notification& aNotification) {
    DebugLogger::Log("RequestAssignUserToSessionCommand");
    // The sender has to attach an AssignUserParams, as the session list does once a user is chosen
    // in its dialog.
    const AssignUserParams& params = aNotification.Body(ReviewToolNotes::REQUEST_ASSIGN_USER_TO_SESSION);
    RetrieveProxy<Model::Proxies::ReviewManagementProxy>()->AssignSessionUserRole(params.sessionId, params.user,
                                                                                  params.userRole);
}

void ReviewManagerAPIError::Execute(const Notification& aNotification) {
    LogCommandRun("ReviewManagerAPIStatus", aNotification);
    // The session list lowers its indicator when sessions arrive; after a failure they may not, so
    // it is lowered here before the dialog appears.
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR_FORCED);
    SendNotification(
        ReviewToolNotes::SHOW_DIALOG,
        Model::VO::DialogVO::Message("ERROR", aNotification.Body(ReviewToolNotes::REVIEW_MANAGER_API_ERROR)));
}

} // namespace Orvex::ReviewTool::Controller::Commands
