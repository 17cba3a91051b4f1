/*
 * Compares the requested choice with the current one and, when they differ, turns to the saved
 * bike or builds a fresh one. The fresh path finds a variant, then a colour for it, and only with
 * both does it set the bike and send VARIANT_CHANGED.
 */
#include "model/commands/SelectVariantCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/ProductDataProxy.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {
namespace {

using namespace Model::Proxies;

// This key doubles as a choice in the body of SELECT_VARIANT, so it must differ from the variant
// ids.
constexpr auto MY_BIKE = BikeProxy::MY_BIKE_PLAYER_PREFS_KEY;

// The saved bike is tested first, because it has a variant too and would otherwise pass for a
// plain choice of that variant. No bike gives the empty text.
QString CurrentChoice(const BikeProxy& aBikes) {
    if (aBikes.IsMyBike())
        return MY_BIKE;
    return aBikes.Bike() ? aBikes.Bike()->Variant->ID : QString();
}

void TrackChoice(const QString& aChoice) {
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_CONFIGURE_VARIANT, aChoice);
}

} // namespace

void SelectVariantCommand::Execute(const Notification& aNotification) {
    const QString& choice = aNotification.Body(Notes::OrvexBikesNotes::SELECT_VARIANT);
    const QString currentChoice = CurrentChoice(*RetrieveProxy<BikeProxy>());
    if (choice == currentChoice)
        return;
    if (choice == MY_BIKE)
        SelectMyBike(currentChoice);
    else
        SelectVariant(choice);
}

// The earlier choice comes in as an argument because preparing the saved bike can change what
// CurrentChoice returns.
void SelectVariantCommand::SelectMyBike(const QString& aCurrentChoice) const {
    auto& bikes = *RetrieveProxy<BikeProxy>();
    if (!bikes.PrepareMyBike())
        bikes.ClearMyBike();
    TrackChoice(aCurrentChoice + " | " + MY_BIKE);
}

void SelectVariantCommand::SelectVariant(const QString& aVariantId) const {
    const auto& product = *RetrieveProxy<ProductData::ProductDataProxy>();
    auto variant = product.GetVariant(aVariantId);
    // An unknown id gives way to the default variant, so from here on variant->ID and not
    // aVariantId names the one in use.
    if (!variant)
        variant = product.GetDefaultVariant();
    if (!variant) {
        auto& localization = *RetrieveProxy<LocalizationProxy>();
        localization.SetMarket("en");
        qWarning().noquote() << "No Variant found for market :" << localization.Market();
        return;
    }
    TrackChoice(variant->ID);

    auto& bikes = *RetrieveProxy<BikeProxy>();
    const auto bike = bikes.Bike();
    // The colour of the current bike is carried over by its id, looked up for the new variant. The
    // default colour serves when there is no bike to take one from.
    const auto colour = bike ? product.GetColor(bike->Color->ID, variant->ID) : product.GetDefaultColor(*variant);
    if (!colour) {
        qWarning().noquote() << "No valid color found for bike type:" << aVariantId;
        return;
    }
    bikes.SetBike(std::make_shared<Model::VO::BikeVO>(variant, colour), false);
    SendNotification(Notes::OrvexBikesNotes::VARIANT_CHANGED, variant);
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
