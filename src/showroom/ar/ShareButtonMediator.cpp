/*
 * A click records the photo event with the current variant, then sends SHARE; when the button
 * shows is left to the base class.
 */
#include "showroom/ar/ShareButtonMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Proxies::AnalyticsProxy;

void ShareButtonMediator::HandleClick() {
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, "Take Photo", AnalyticsProxy::GetVariantName());
    SendNotification(Controller::Notes::OrvexBikesNotes::SHARE);
}

} // namespace Orvex::Bikes::View::Mediators
