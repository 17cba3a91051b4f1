/*
 * Compares the button's name with four fixed names and, on a match, tracks the tap under that
 * button's category and returns its link; opening it is left to the caller.
 */
#include "screens/configure/common/CallToAction.h"

#include "model/analytics/AnalyticsProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Proxies::AnalyticsProxy;

std::optional<QString> FollowCallToAction(const QString& aButtonName, const Model::Proxies::LinksProxy& aLinks) {
    // The link arrives as an argument, so it is fetched before the event is tracked.
    const auto follow = [](const char* aEvent, const QString& aLink) {
        AnalyticsProxy::TrackEvent(aEvent, AnalyticsProxy::ACTION_SHOPLIST, AnalyticsProxy::GetVariantName());
        return aLink;
    };
    if (aButtonName == "SaveButton")
        return follow(AnalyticsProxy::CAT_SAVE_LINK, aLinks.GetSaveLink());
    if (aButtonName == "ReserveButton")
        return follow(AnalyticsProxy::CAT_RESERVE_LINK, aLinks.GetReserveLink());
    if (aButtonName == "DealerButton")
        return follow(AnalyticsProxy::CAT_DEALER_LINK, aLinks.GetFindDealerLink(true));
    if (aButtonName == "TestRideButton")
        return follow(AnalyticsProxy::CAT_TEST_RIDE, aLinks.GetBookLink());
    // The names have to match exactly, including case; any other name ends here with no event
    // tracked.
    return std::nullopt;
}

} // namespace Orvex::Bikes::View::Mediators
