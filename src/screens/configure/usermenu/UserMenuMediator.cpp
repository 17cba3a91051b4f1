#include "screens/configure/usermenu/UserMenuMediator.h"

#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/records/features/USPFeatureVO.h"
#include "model/state/ApplicationProxy.h"
#include "screens/configure/common/CallToAction.h"

namespace Orvex::Bikes::View::Mediators {

using Components::UserMenuView;
using Model::Proxies::AnalyticsProxy;

QStringList UserMenuMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::BIKE_CHANGED,
            OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED, OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED};
}

void UserMenuMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::APPLICATION_STATE_CHANGED)
        OnStateChange(TheApplicationProxy()->State());
    else if (name == OrvexBikesNotes::BIKE_CHANGED)
        _View->UpdateItemCounters(TheConfigureProxy()->GetAddedCount(), false);
    else if (name == OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED)
        CheckShowState();
    else
        _View->SetTechMode(aNotification.Body(OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED) != nullptr);
}

void UserMenuMediator::BindView() {
    _View->SetKioskMode(TheLocalizationProxy()->KioskMode());
    TakeClicks(&UserMenuMediator::HandleButtonClick);
    _View->SetApplicationState(TheApplicationProxy()->State());
    _View->Hide(0, 0);
    RegisterText("APP_CTA_SAVE", _View->CTASaveButtonLabel, true, "SAVE");
    RegisterText("APP_CTA_RESERVE", _View->CTAReserveButtonLabel, true, "RESERVE");
    RegisterText("APP_CTA_DEALER", _View->CTADealerButtonLabel, true);
    RegisterText("APP_CTA_TESTRIDE", _View->CTARideButtonLabel, true);
}

void UserMenuMediator::OnStateChange(ApplicationState aState) {
    _ShouldShow = aState >= ApplicationState::Configure && aState <= ApplicationState::Explore;
    if (const auto bike = TheBikeProxy()->Bike(); _ShouldShow && bike) {
        _View->CTAReserveButton->SetActive(bike->Variant->EnableReservationCTA);
        _View->CTARideButton->SetActive(!bike->Variant->EnableReservationCTA);
    }
    CheckShowState();
}

void UserMenuMediator::CheckShowState() {
    if (!_ShouldShow || !TheApplicationProxy()->IsLandscapeOrientation() || !HasChoices())
        return _View->Hide(0.3f, 0);
    _View->Show(0.3f, 0);
    _View->SetApplicationState(TheApplicationProxy()->State());
}

bool UserMenuMediator::HasChoices() const {
    const auto& product = *TheProductDataProxy();
    return TheBikeProxy()->Bike() && (product.IsModelConfigurable() || product.IsVariantColorConfigurable());
}

void UserMenuMediator::HandleButtonClick(const QString& aName) {
    const auto open = [this](const char* aAction, ApplicationState aState) {
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, aAction, AnalyticsProxy::GetVariantName());
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, aState);
    };
    if (aName == UserMenuView::SHOP_LIST_BUTTON)
        open("AddToBasket", ApplicationState::ShopList);
    else if (aName == UserMenuView::CONFIGURE_BUTTON)
        open(AnalyticsProxy::ACTION_CONFIGURE, ApplicationState::Configure);
    else if (const auto link = FollowCallToAction(aName, *TheLinksProxy()))
        SendNotification(OrvexBikesNotes::OPEN_EXTERNAL_LINK, *link);
}

} // namespace Orvex::Bikes::View::Mediators
