/*
 * Keeps the current screen, the screens left and the menu state, and sends a notification only
 * when a value really changes.
 */
#include "reviewtool/shell/ApplicationProxy.h"

#include "reviewtool/shell/ReviewToolNotes.h"

#include <ranges>

namespace Orvex::ReviewTool::Model::Proxies {

using Controller::Notes::ReviewToolNotes;
using Enums::ApplicationState;

void ApplicationProxy::SetState(ApplicationState aState) {
    if (aState == _State)
        return;
    // The state and history are updated before the notification, so a receiver calling State() or
    // GetLastState() sees the finished change.
    _History.push_back(std::exchange(_State, aState));
    SendNotification(ReviewToolNotes::APPLICATION_STATE_CHANGED, aState);
}

void ApplicationProxy::SetMenu(Enums::MenuState aState) {
    if (std::exchange(_MenuState, aState) != aState)
        SendNotification(ReviewToolNotes::MENU_STATE_CHANGED, aState);
}

ApplicationState ApplicationProxy::GetLastState() const {
    // After Login, SessionList and Review the history is None, Login, SessionList, so the answer
    // is SessionList.
    for (ApplicationState state : _History | std::views::reverse)
        if (state != _State)
            return state;
    return ApplicationState::None;
}

} // namespace Orvex::ReviewTool::Model::Proxies
