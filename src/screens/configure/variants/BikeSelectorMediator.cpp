#include "screens/configure/variants/BikeSelectorMediator.h"

#include "model/bike/BikeProxy.h"
#include "model/configure/PricingProxy.h"
#include "model/features/USPFeatureProxy.h"
#include "model/localization/LanguageUtilities.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using namespace Model::Proxies;
using Model::LanguageUtilities;

namespace {

constexpr auto MY_BIKE = BikeProxy::MY_BIKE_PLAYER_PREFS_KEY;
constexpr float FADE_DURATION = 0.3f;
constexpr float SHORT_DELAY = 0.3f;

/// Lets a bike that has just been chosen make its entrance first.
constexpr float LONG_DELAY = 1.2f;

} // namespace

QStringList BikeSelectorMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::BIKE_CHANGED,
            OrvexBikesNotes::IS_MY_BIKE_CHANGED,
            OrvexBikesNotes::APPLICATION_STATE_CHANGED,
            OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED,
            OrvexBikesNotes::BIKE_FEATURE_CHANGED,
            OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED};
}

void BikeSelectorMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name != OrvexBikesNotes::BIKE_CHANGED && name != OrvexBikesNotes::IS_MY_BIKE_CHANGED)
        ShowView(ShouldShow(), name == OrvexBikesNotes::APPLICATION_STATE_CHANGED);
    else if (ShouldShow())
        UpdateBike();
}

void BikeSelectorMediator::BindView() {
    TakeClicks(&BikeSelectorMediator::HandleBikeSelected);
    _View->Object()->SetActive(false);
    ShowView(ShouldShow(), true);
}

bool BikeSelectorMediator::ShouldShow() const {
    return TheApplicationProxy()->State() == ApplicationState::Explore &&
           TheApplicationProxy()->IsLandscapeOrientation() && !TheBikeProxy()->GetFeature() &&
           !TheUSPFeatureProxy()->GetFeature();
}

void BikeSelectorMediator::ShowView(bool aShow, bool aShowDelay) {
    if (!aShow)
        return _View->Hide(FADE_DURATION, 0);
    if (!_View->Visible())
        UpdateBike();
    const bool isEntrance = aShowDelay && TheApplicationProxy()->GetLastState() == ApplicationState::RangeSelect;
    _View->Show(FADE_DURATION, isEntrance ? LONG_DELAY : SHORT_DELAY);
}

void BikeSelectorMediator::UpdateBike() {
    const auto bike = TheBikeProxy()->Bike();
    if (!bike)
        return;
    UpdateData();
    _View->SetActiveButton(TheBikeProxy()->IsMyBike() ? MY_BIKE : bike->Variant->Name);
}

void BikeSelectorMediator::UpdateData() {
    const BikeProxy& bikes = *TheBikeProxy();
    Components::BikeSelector::Entries entries{
        {.Name = MY_BIKE,
         .Label = LanguageUtilities::GetText("APP_MODEL_SELECTION_MY_BIKE", "N/A").toUpper(),
         .Price = bikes.IsMyBike() ? PricingProxy::GetTotalPriceFormatted(bikes.Bike()) : QString(),
         .IsActive = TheProductDataProxy()->IsModelConfigurable() && bikes.HasMyBike(bikes.Bike()->Model)}};

    const bool showsPrices = TheLocalizationProxy()->Market() != "en";
    if (const auto* variants = TheProductDataProxy()->GetVariants(); variants && variants->size() > 1) {
        for (const auto& variant : variants->Values()) {
            const bool isPriced = showsPrices && variant->Price > 0;
            const QString price = isPriced ? LanguageUtilities::GetFormattedPrice(variant->Price, true) : QString();
            entries.push_back({variant->Name, variant->Name, price, true});
        }
    }
    _View->UpdateData(entries);
}

void BikeSelectorMediator::HandleBikeSelected(const QString& aName) {
    if (aName == MY_BIKE)
        return SendNotification(OrvexBikesNotes::SELECT_VARIANT, aName);
    const auto* variants = TheProductDataProxy()->GetVariants();
    if (const auto variant =
            variants ? Model::FirstWith(variants->Values(), &Model::VO::VariantVO::Name, aName) : nullptr)
        SendNotification(OrvexBikesNotes::SELECT_VARIANT, variant->ID);
    else
        DebugLogger::LogWarning("Cannot select variant: " + aName);
}

} // namespace Orvex::Bikes::View::Mediators
