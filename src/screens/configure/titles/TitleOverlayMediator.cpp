/*
 * Decides which title belongs to the current state and bike, and hands it to the overlay. Notes
 * lead either to HandleState, which also shows or hides the overlay, or straight to
 * UpdateComponent. ChooseContent picks the template and texts and, on the way, moves the
 * background bands. UpdateComponents has the feature titles of all models built ahead of time, and
 * _CachedModels records which models that covered.
 */
#include "screens/configure/titles/TitleOverlayMediator.h"

#include "model/bike/BikeProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/enums/BackgroundColour.h"
#include "model/features/USPFeatureProxy.h"
#include "model/localization/LanguageUtilities.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Components::TitleContent;
using Model::Enums::BackgroundColour;
using Model::Proxies::ApplicationProxy;

namespace {

constexpr float FADE_DURATION = 0.3f;
constexpr float TINT_ALPHA = 0.75f;
constexpr char COLOUR_ID[] = "Colour";

} // namespace

QStringList TitleOverlayMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::BIKE_FEATURE_CHANGED,
            OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED,
            OrvexBikesNotes::BIKE_CHANGED,
            OrvexBikesNotes::APPLICATION_STATE_CHANGED,
            OrvexBikesNotes::ACCESSORY_CATEGORY_ID_CHANGED,
            OrvexBikesNotes::LANGUAGE_LOADED,
            OrvexBikesNotes::SET_BACKGROUND_COLOUR};
}

void TitleOverlayMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::APPLICATION_STATE_CHANGED || name == OrvexBikesNotes::ACCESSORY_CATEGORY_ID_CHANGED) {
        HandleState();
    } else if (name == OrvexBikesNotes::LANGUAGE_LOADED) {
        // The product data of the new language is still on its way: the kept titles are made anew when a bike of
        // it is shown.
        _View->CreateItems({});
        // With the list empty, the next HandleState that finds a bike builds the feature titles
        // again. Until then ShowItem makes each title when it is asked for.
        _CachedModels.clear();
        if (IsShowingBike())
            UpdateComponent();
    } else if (name == OrvexBikesNotes::SET_BACKGROUND_COLOUR) {
        // Any value other than Black gives white. At an alpha of 0.75 a quarter of the scene still
        // comes through the band.
        const bool isBlack = aNotification.Body(OrvexBikesNotes::SET_BACKGROUND_COLOUR) == BackgroundColour::Black;
        QColor tint = isBlack ? Qt::black : Qt::white;
        tint.setAlphaF(TINT_ALPHA);
        _View->SetBackgroundColour(tint);
    } else {
        UpdateComponent();
    }
}

bool TitleOverlayMediator::IsShowingBike() const {
    const ApplicationState state = TheApplicationProxy()->State();
    return state == ApplicationState::Explore || ApplicationProxy::IsConfigState(state);
}

void TitleOverlayMediator::HandleState() {
    if (!IsShowingBike()) {
        // Empties the overlay as well as hiding it, so the next title comes in as a first item and
        // not as a replacement for an old one.
        _View->ClearItem();
        return _View->Hide(FADE_DURATION);
    }
    _View->Show(FADE_DURATION);
    // UpdateComponents covers every model in the product data, so changing to another of them
    // builds nothing new. It runs before UpdateComponent so that the title shown next can already
    // be a kept one.
    if (const auto bike = TheBikeProxy()->Bike(); bike && !_CachedModels.contains(bike->Model))
        UpdateComponents();
    UpdateComponent();
}

void TitleOverlayMediator::UpdateComponent() {
    TitleContent content = ChooseContent();
    // "N/A" shows only where there is a template: a category that is not found has an empty title
    // and reads "N/A", while content without a template still clears the overlay.
    content.Title = content.Title.isEmpty() ? "N/A" : content.Title.toUpper();
    _View->ShowItem(content);
}

TitleContent TitleOverlayMediator::ChooseContent() {
    const auto bike = TheBikeProxy()->Bike();
    if (!bike)
        return {};
    ApplicationState state = TheApplicationProxy()->State();
    // The details page takes the title of its base state: with ConfigureColor as base it shows the
    // colour. The swap comes first so that the tests below see the base state.
    if (state == ApplicationState::ConfigureDetails)
        state = TheConfigureProxy()->ConfigureDetailsBaseState;
    if (state == ApplicationState::Explore)
        return ExploreContent();
    // A band left from a close-up would lie over the configure panels.
    _View->HideBackground(false);
    // This also switches the Tech logo off.
    _View->HideBackground(true);
    const auto& configuration = *TheBikeProxy()->BikeConfiguration();
    switch (state) {
    case ApplicationState::Configure:
        return ModelContent();
    case ApplicationState::ConfigureColor: {
        // A price of 0 leaves the description empty. The overlay knows the colour by COLOUR_ID,
        // which must equal the constant of that name in TitleOverlay.cpp, and then hides the
        // description element.
        const float price = bike->Color->Price;
        return {.Template = configuration.ConfigurationColourTitleTemplate,
                .Title = bike->Color->Name,
                .Description = price > 0 ? "  /  + " + Model::LanguageUtilities::GetFormattedPrice(price, true) : "",
                .Id = COLOUR_ID};
    }
    case ApplicationState::ConfigureCategoryList: {
        auto& configure = *TheConfigureProxy();
        const auto category = configure.GetAccessoryCategoryItemByID(configure.CurrentAccessoryCategoryID);
        return {.Template = configuration.ConfigurationTitleTemplate, .Title = category ? category->CategoryName : ""};
    }
    default:
        // Content without a template makes ShowItem clear the title.
        return {};
    }
}

// Needs a current bike; ChooseContent checks for one before either path leads here. If the model
// is not found the picture is null, and the overlay leaves the template's own logo as it is.
TitleContent TitleOverlayMediator::ModelContent() const {
    const auto bike = TheBikeProxy()->Bike();
    const auto model = TheBikeProxy()->FindModel(bike->Variant->Model);
    return {
        .Template = Model::TitleTemplates::LOGO, .Title = bike->Variant->Model, .Logo = model ? model->Logo : QImage()};
}

TitleContent TitleOverlayMediator::ExploreContent() {
    const QString variant = TheBikeProxy()->Bike()->Variant->ID;
    // A selected feature goes before a close-up when both are set. Template, variant and id form
    // the key under which UpdateComponents had the title kept, so they must be filled alike in
    // both places.
    if (const auto feature = TheBikeProxy()->GetFeature()) {
        _View->HideBackground(true);
        _View->ShowBackground(false);
        return {feature->UIComponent, feature->TitleText, feature->DescriptionText, variant, feature->Id, true};
    }
    if (const auto closeUp = TheUSPFeatureProxy()->GetFeature()) {
        // The order matters: hiding either band turns the Tech logo off, so hiding after showing
        // would lose it.
        _View->HideBackground(false);
        _View->ShowBackground(true);
        return {closeUp->UIComponent, closeUp->Title, closeUp->Description, variant, closeUp->Id, true};
    }
    _View->HideBackground(false);
    _View->HideBackground(true);
    return ModelContent();
}

void TitleOverlayMediator::UpdateComponents() {
    std::vector<TitleContent> features;
    auto& products = *TheProductDataProxy();
    // If there are no models yet the list stays empty, and the next HandleState with a bike tries
    // again.
    _CachedModels = products.GetModels();
    for (const QString& model : _CachedModels) {
        const auto* variants = products.GetVariants(model);
        if (!variants)
            continue;
        // Titles are put in upper case here because UpdateComponent does the same before asking,
        // and a kept item is reused only if its texts match exactly. Close-ups are not included;
        // they are made when shown.
        for (const auto& variant : variants->Values())
            for (const auto& feature : variant->Features)
                features.push_back({feature.UIComponent, feature.TitleText.toUpper(), feature.DescriptionText,
                                    variant->ID, feature.Id});
    }
    _View->CreateItems(features);
}

} // namespace Orvex::Bikes::View::Mediators
