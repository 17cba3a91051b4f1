/*
 * Runs the tool's start and its screen changes as commands. The start waits a frame, raises the
 * activity indicator and requests the data; DataLoadedCommand later takes the indicator down and
 * moves on to the login check.
 */
#include "reviewtool/shell/ShellCommands.h"

#include "core/notes/OrvexBikesNotes.h"
#include "reviewtool/shell/ApplicationProxy.h"
#include "reviewtool/shell/CommandLog.h"
#include "reviewtool/shell/ReviewToolNotes.h"

namespace Orvex::ReviewTool::Controller::Commands {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Model::Proxies::ApplicationProxy;
using Notes::ReviewToolNotes;

void SetApplicationStateCommand::Execute(const Notification& aNotification) {
    LogCommandRun("SetApplicationStateCommand", aNotification);
    // The proxy is used without a null check, so it must be registered before this command can
    // run.
    RetrieveProxy<ApplicationProxy>()->SetState(aNotification.Body(ReviewToolNotes::SET_APPLICATION_STATE));
}

void DataLoadedCommand::Execute(const Notification& aNotification) {
    LogCommandRun("DataLoadedCommand", aNotification);
    SendNotification(OrvexBikesNotes::DATA_LOAD_PROGRESS, 0.0f);
    SendNotification(OrvexBikesNotes::DATA_LOAD_PROGRESS, 0.0f);
    SendNotification(ReviewToolNotes::DATA_LOADED);
    // The same string that ApplicationStartedCommand sends with the show notification; change both
    // together.
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString("LASC"));
    SendNotification(ReviewToolNotes::CHECK_LOGIN_STATUS);
}

void ApplicationStartedCommand::Execute(const Notification& aNotification) {
    LogCommandRun("ApplicationStartedCommand", aNotification);
    Facade& facade = GetFacade();
    // The callback holds the facade and not this command, so it does not need the command to live
    // until the next frame. The facade must.
    RetrieveProxy<ApplicationProxy>()->ApplicationBehaviour().WaitOneFrame(facade.Guard([&facade] {
        facade.SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString("LASC"));
        facade.SendNotification(ReviewToolNotes::REQUEST_LOAD_DATA);
    }));
}

} // namespace Orvex::ReviewTool::Controller::Commands
