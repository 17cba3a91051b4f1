/*
 * Switches the background on at registration and then resets it at each state change, off only for
 * the review state.
 */
#include "reviewtool/interface/UIBackgroundMediator.h"

namespace Orvex::ReviewTool::View::Mediators {

void UIBackgroundMediator::OnRegister() {
    if (_View)
        _View->Object()->SetActive(true);
}

void UIBackgroundMediator::HandleStateChanged(ApplicationState aState) {
    if (_View)
        _View->Object()->SetActive(aState != ApplicationState::Review);
}

} // namespace Orvex::ReviewTool::View::Mediators
