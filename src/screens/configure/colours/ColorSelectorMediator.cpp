/*
 * Keeps the colour bar in step with the bike and the application state. A model change rebuilds
 * the swatches: a picture is requested for each colour, the answers gather in a shared batch, and
 * the view gets them all together. A bike change just refreshes which swatches are shown and
 * marked, and so does entering a state that has the bar. A tap goes out as a notification with the
 * colour's id.
 */
#include "screens/configure/colours/ColorSelectorMediator.h"

#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/configure/ColorsProxy.h"
#include "model/localization/LanguageUtilities.h"
#include "model/product/ProductDataProxy.h"

namespace Orvex::Bikes::View::Mediators::ColorSelection {

using namespace Model::Proxies;
using Components::Configuration::ColorItemVO;

QStringList ColorSelectorMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::BIKE_CHANGED, OrvexBikesNotes::MODEL_CHANGED};
}

void ColorSelectorMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    // The last branch handles BIKE_CHANGED, the one name left of those listed above. A hidden bar
    // can skip it, because HandleState refreshes the swatches whenever it shows the bar.
    if (name == OrvexBikesNotes::APPLICATION_STATE_CHANGED)
        HandleState(aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED));
    else if (name == OrvexBikesNotes::MODEL_CHANGED)
        UpdateViewColourItems();
    else if (_View->Visible())
        UpdateViewComponent(true);
}

void ColorSelectorMediator::BindView() {
    _View->ColorSelected.Add(this, &ColorSelectorMediator::HandleColorSelected);
    _View->Hide(0, 0);
    RegisterText("APP_CONFIGURATION_COLOUR", _View->SelectText(), true);
}

void ColorSelectorMediator::HandleState(ApplicationState aState) {
    if (aState != ApplicationState::AR && aState != ApplicationState::ConfigureColor)
        return _View->Hide(0.3f, 0);
    // The bar is shown first because SetActiveColour marks a swatch only if its button is active
    // in the hierarchy, which includes the bar.
    _View->Show(0.3f, 0);
    UpdateViewComponent(false);
}

void ColorSelectorMediator::UpdateViewColourItems() {
    if (!TheBikeProxy()->Bike())
        return;
    _Batch.RenewLifetime();
    _View->DestroyItems();
    const auto colours = TheProductDataProxy()->GetColoursByModel();
    const auto batch = std::make_shared<std::vector<ColorItemVO>>();
    for (const auto& colour : colours) {
        // Each callback shares the batch and keeps it alive until the last one has run. With three
        // colours, the first two return at sizes 1 and 2, and the third fills the bar. The
        // swatches stand in the order in which the pictures came in.
        const auto take = [this, colour, batch, count = colours.size()](const QImage& aPicture) {
            batch->push_back({colour->ID, aPicture, colour->VariantID});
            if (batch->size() < count || !_View)
                return;
            _View->SetAllColours(*batch);
            UpdateViewComponent(true);
        };
        RetrieveProxy<ColorsProxy>()->GetSpriteByID(colour->ID, colour->VariantID).Then(_Batch.Guard(take));
    }
}

void ColorSelectorMediator::UpdateViewComponent(bool aDoAnimate) {
    const auto bike = TheBikeProxy()->Bike();
    if (!bike)
        return;
    std::map<QString, QString> prices;
    for (const auto& colour : TheProductDataProxy()->GetValidColorsByVariant())
        prices[colour->ID] = Model::LanguageUtilities::GetFormattedPrice(colour->Price, true);
    // This call has to come first: it switches the buttons on and hides every mark, so in reverse
    // order the active colour would lose its mark.
    _View->SetVariantColours(prices, bike->Variant->ID);
    _View->SetActiveColour(bike->Variant->ID, bike->Color->ID, aDoAnimate);
}

void ColorSelectorMediator::HandleColorSelected(const QString& aColorID) {
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_CONFIGURE_COLOUR,
                               AnalyticsProxy::GetVariantName() + " | " + aColorID);
    SendNotification(OrvexBikesNotes::SET_COLOR, aColorID);
}

} // namespace Orvex::Bikes::View::Mediators::ColorSelection
