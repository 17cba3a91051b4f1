/*
 * Turns one notification into one attempt on the accessory rules, which start from the current
 * bike and report back through three handlers. A conflict becomes a request for consent, an item
 * change becomes the current bike plus a notification and an analytics event, and a colour change
 * only sets the bike. With no current bike nothing happens.
 */
#include "model/commands/SelectBikeItemCommand.h"

#include "core/dialogs/NotificationRequestVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/rules/AccessoriesModel.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {
namespace {

using namespace Model::Proxies;
using Core::Controller::Notes::OrvexCoreNotes;
using Core::Model::VO::NotificationRequestVO;
using Core::Model::VO::NotificationResponseHandler;
using Notes::OrvexBikesNotes;
using BikePointer = AccessoriesModel::BikePointer;
using ItemPointer = AccessoriesModel::ItemPointer;

void AskConsent(Facade* aFacade, AccessoriesModel::NotificationType aType, const ItemPointer& aItem,
                const ItemPointer& aConflict, NotificationResponseHandler aAnswer) {
    // An absent conflict goes out as an empty std::any, not as one that holds a null pointer, so
    // has_value() tells the two cases apart.
    aFacade->SendNotification(OrvexCoreNotes::REQUEST_NOTIFICATION,
                              NotificationRequestVO{.NotificationType = aType,
                                                    .ResponseHandler = aFacade->Guard(std::move(aAnswer)),
                                                    .NotificationTarget = aItem,
                                                    .NotificationConflict = aConflict ? aConflict : std::any()});
}

void AnnounceItem(Facade* aFacade, const BikePointer& aBike, const ItemPointer& aItem) {
    // The bike is set before the notification goes out, so an observer that asks BikeProxy meets
    // the changed bike.
    aFacade->RetrieveProxy<BikeProxy>()->SetBike(aBike, true);
    aFacade->SendNotification(OrvexBikesNotes::BIKE_ITEM_CHANGED, aItem);
    // Adding and removing both end here, so the bike after the change tells them apart: an item
    // that is now among the accessories was added, one that is not was removed.
    const char* action = aBike->Accessories.Contains(*aItem) ? AnalyticsProxy::ACTION_CONFIGURE_ADD
                                                             : AnalyticsProxy::ACTION_CONFIGURE_REMOVE;
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, action,
                               AnalyticsProxy::GetVariantName() + " | " + aItem->GetSKU(aBike->Color->ID));
}

} // namespace

void SelectBikeItemCommand::Execute(const Notification& aNotification) {
    auto* bikes = RetrieveProxy<BikeProxy>();
    if (!bikes->Bike())
        return;
    AccessoriesModel rules(bikes->Bike(), *RetrieveProxy<ProductData::ProductDataProxy>());
    // The handlers have to be in place before a Try call below, since the rules report through
    // them. bind_front fills in the facade and leaves the remaining parameters to the rules.
    rules.OnBikeConflict = std::bind_front(AskConsent, &GetFacade());
    rules.OnBikeItemUpdate = std::bind_front(AnnounceItem, &GetFacade());
    rules.OnBikeColorUpdate = [bikes](const BikePointer& aBike, const auto&) {
        // A colour change passes on what IsMyBike() says already, whereas an item change passes
        // true.
        bikes->SetBike(aBike, bikes->IsMyBike());
    };

    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::ADD_ITEM)
        rules.TryAddItem(aNotification.Body(OrvexBikesNotes::ADD_ITEM));
    else if (name == OrvexBikesNotes::REMOVE_ITEM)
        rules.TryRemoveItem(aNotification.Body(OrvexBikesNotes::REMOVE_ITEM));
    else if (name == OrvexBikesNotes::SET_COLOR)
        rules.TryChangeColor(aNotification.Body(OrvexBikesNotes::SET_COLOR));
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
