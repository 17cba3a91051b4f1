/*
 * Sets the header's breadcrumb to the session's title during a review with an open session, and to
 * the state's name otherwise.
 */
#include "reviewtool/interface/HeaderMediator.h"

#include "reviewtool/client/ReviewManagementProxy.h"

namespace Orvex::ReviewTool::View::Mediators {

void HeaderMediator::HandleStateChanged(ApplicationState aState) {
    // Indexed by the state's number, so the list must keep the order of ApplicationState and cover
    // its values.
    static const QStringList NAMES{"none", "login", "sessionlist", "review", "configurator"};
    if (!_View)
        return;
    const auto* client = TheReviewManagementProxy();
    const bool isReview = aState == ApplicationState::Review && client && client->CurrentSession();
    _View->BreadCrumb->SetText(isReview ? client->CurrentSession()->title : NAMES[static_cast<int>(aState)]);
}

} // namespace Orvex::ReviewTool::View::Mediators
