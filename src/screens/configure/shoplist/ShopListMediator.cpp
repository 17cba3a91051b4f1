/*
 * Fills the shop list panel and turns its clicks into notes for the rest of the app. Entering the
 * ShopList state clones the current bike into _ShopListBike, and each Update adds the live bike's
 * accessories to that clone. Rows are built from the clone, while the live bike decides which of
 * them count as chosen. A click changes nothing here: it only sends a note, and the list is
 * rebuilt when a bike or language note arrives while the panel is visible.
 */
#include "screens/configure/shoplist/ShopListMediator.h"

#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/configure/PricingProxy.h"
#include "model/configure/ShopListModel.h"
#include "model/localization/LanguageUtilities.h"
#include "model/localization/LocalizationProxy.h"
#include "model/state/ApplicationProxy.h"
#include "screens/configure/common/AccessoryTexts.h"
#include "screens/configure/common/CallToAction.h"

namespace Orvex::Bikes::View::Mediators {

using Components::ShopList::ShopListItem;
using Controller::ShopListModel;
using Model::LanguageUtilities;
using Model::Proxies::AnalyticsProxy;

QStringList ShopListMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::BACKGROUND_IMAGE_CHANGED, OrvexBikesNotes::BIKE_CHANGED, OrvexBikesNotes::LANGUAGE_LOADED,
            OrvexBikesNotes::APPLICATION_STATE_CHANGED};
}

void ShopListMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::BACKGROUND_IMAGE_CHANGED) {
        // Passed on even while the panel is hidden, so the right picture is in place when it next
        // shows.
        _View->SetBackgroundImage(aNotification.Body(OrvexBikesNotes::BACKGROUND_IMAGE_CHANGED));
    } else if (aNotification.Name() == OrvexBikesNotes::APPLICATION_STATE_CHANGED) {
        HandleState(aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED));
    } else if (_View->Visible()) {
        // Bike and language changes are skipped while hidden; nothing is lost, since HandleState
        // runs Update on entry.
        Update();
    }
}

void ShopListMediator::BindView() {
    _View->SetKioskMode(TheLocalizationProxy()->KioskMode());
    _View->OnShopItemClick.Add(this, &ShopListMediator::HandleShopItemClick);
    TakeClicks(&ShopListMediator::HandleButtonClick);
    _View->OnDisclaimerClick.Add(this, &ShopListMediator::HandleDisclaimerClick);
    RegisterText("APP_MODEL_SELECTION_MY_BIKE", _View->MyBike, true);
    RegisterText("APP_CONFIGURATION_ITEMS", _View->ItemOrItems, true);
    RegisterText("APP_CTA_SAVE", _View->SaveText, true, "SAVE");
    RegisterText("APP_CTA_RESERVE", _View->ReserveText, true, "RESERVE");
    RegisterText("APP_CTA_DEALER", _View->ContactText, true);
    RegisterText("APP_CTA_TESTRIDE", _View->BookText, true);
    RegisterText("APP_CTA_SHARE", _View->ShareText, true);
}

void ShopListMediator::HandleState(ApplicationState aState) {
    const auto bike = TheBikeProxy()->Bike();
    if (aState != ApplicationState::ShopList || !bike)
        return _View->Hide(0.3f, 0);
    // A clone, because removing an accessory from the live bike must not take its row away. It has
    // to exist before Update, which returns without it. Each entry replaces it, which drops the
    // rows of accessories removed during the last visit.
    _ShopListBike = bike->Clone();
    _View->Show(0.3f, 0);
    Update();
}

void ShopListMediator::Update() {
    const auto bike = TheBikeProxy()->Bike();
    if (!bike || !_ShopListBike)
        return;
    // Adds but never removes. Enter with A and B, then take B off: the clone still holds A and B,
    // the live bike only A, so B keeps its row with IsOption false.
    for (const auto& accessory : bike->Accessories)
        _ShopListBike->Accessories.Add(accessory);
    _View->UpdateList(GetList(*bike));
    // The totals come from the pricing proxy and not from adding up the rows, which also include
    // removed accessories.
    _View->UpdatePrice(ThePricingProxy()->TotalPriceFormatted());
    _View->UpdateBikeType(bike->Variant->Title.toUpper(), ThePricingProxy()->BikePriceFormatted());
    _View->SetReservable(_ShopListBike->Variant->EnableReservationCTA);
}

std::vector<ShopListItem> ShopListMediator::GetList(const Model::VO::BikeVO& aBike) const {
    std::vector<ShopListItem> rows;
    // The rows come from the clone, but IsOption is tested against aBike, the live bike. IsBundled
    // is judged against this whole list, so a kit that has been removed but is still listed is
    // part of that test.
    const auto accessories = ShopListModel(_ShopListBike).GetShoppingList();
    for (const auto& accessory : accessories) {
        rows.push_back({.Title = accessory->Description,
                        .Price = LanguageUtilities::GetFormattedPrice(accessory->Price, true),
                        .IsOption = aBike.Accessories.Contains(*accessory),
                        .ID = accessory->ID,
                        .IsBundled = ShopListModel::IsBundled(*accessory, accessories),
                        .IsCustomized = accessory->IsCustomized,
                        .PartNumber = accessory->GetSKU()});
    }
    // The colour always comes last and is read from the live bike. IsOption keeps its default of
    // false, and the colour's ID doubles as its part number.
    rows.push_back({.Title = aBike.Color->Name,
                    .Price = LanguageUtilities::GetFormattedPrice(aBike.Color->Price, true),
                    .ID = aBike.Color->ID,
                    .IsColor = true,
                    .PartNumber = aBike.Color->ID});
    return rows;
}

void ShopListMediator::HandleShopItemClick(const QString& aID, bool aIsOption) {
    // aIsOption tells whether the row is on the bike now: true takes it off, false puts it back.
    SendNotification(aIsOption ? OrvexBikesNotes::REMOVE_ITEM : OrvexBikesNotes::ADD_ITEM, aID);
}

void ShopListMediator::HandleButtonClick(const QString& aName) {
    if (aName == "CloseButton") {
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, TheApplicationProxy()->GetLastState());
    } else if (aName == "ShareButton") {
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_SHARE_PHOTO,
                                   AnalyticsProxy::GetVariantName());
        SendNotification(OrvexBikesNotes::SHARE);
    } else if (const auto link = FollowCallToAction(aName, *TheLinksProxy())) {
        SendNotification(OrvexBikesNotes::OPEN_EXTERNAL_LINK, *link);
    }
}

void ShopListMediator::HandleDisclaimerClick() {
    SendNotification(OrvexBikesNotes::SHOW_DISCLAIMER_PANEL, AccessoryTexts::CustomisedPartDisclaimer());
}

} // namespace Orvex::Bikes::View::Mediators
