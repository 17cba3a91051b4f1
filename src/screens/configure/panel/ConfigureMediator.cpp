/*
 * Keeps the configure panel in step with the application state and the bike. State, language,
 * orientation and bike notifications end in CheckShowState, which hides the panel or shows it and
 * lets ShowContent pick the list, the details or the bare menu. Variant and model changes rebuild
 * the menu and the lists instead. In the other direction, taps on the panel write the chosen
 * category or accessory to ConfigureProxy first and then send a notification, so that the state
 * change finds the choice in place.
 */
#include "screens/configure/panel/ConfigureMediator.h"

#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/localization/LanguageUtilities.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"
#include "screens/configure/common/AccessoryTexts.h"

namespace Orvex::Bikes::View::Mediators {

using namespace Model::Proxies;

namespace {

constexpr float FADE_DURATION = 0.3f;
constexpr auto COLOUR_ID = ConfigureProxy::ACCESSORY_CATEGORY_COLOUR_ID;

QString Either(const QString& aText, const QString& aFallback) {
    return aText.isEmpty() ? aFallback : aText;
}

} // namespace

QStringList ConfigureMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED,
            OrvexBikesNotes::LANGUAGE_LOADED,
            OrvexBikesNotes::BIKE_CHANGED,
            OrvexBikesNotes::VARIANT_CHANGED,
            OrvexBikesNotes::MODEL_CHANGED,
            OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED,
            OrvexBikesNotes::ACCESSORY_CATEGORY_ID_CHANGED,
            OrvexBikesNotes::BIKE_ITEM_CHANGED};
}

void ConfigureMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::VARIANT_CHANGED || name == OrvexBikesNotes::MODEL_CHANGED)
        return HandleBikeChange();
    if (name == OrvexBikesNotes::ACCESSORY_CATEGORY_ID_CHANGED)
        return ShowAccessoryList(aNotification.Body(OrvexBikesNotes::ACCESSORY_CATEGORY_ID_CHANGED));
    if (name == OrvexBikesNotes::BIKE_ITEM_CHANGED)
        return HandleBikeItemChanged();

    // Returning to the saved bike can change the variant without announcing it.
    const auto bike = TheBikeProxy()->Bike();
    // The variants are compared as pointers. A variant that no longer exists locks to null, which
    // differs from any variant the bike has, so the menu is rebuilt then too.
    if (name == OrvexBikesNotes::BIKE_CHANGED && bike && bike->Variant != _MenuVariant.lock())
        HandleBikeChange();
    CheckShowState();
}

void ConfigureMediator::BindView() {
    _View->Initialize();
    _View->AddAccessory.Add(this, &ConfigureMediator::HandleAddItem);
    _View->RemoveAccessory.Add(this, &ConfigureMediator::HandleRemoveItem);
    _View->SelectCategory.Add(this, &ConfigureMediator::HandleSelectCategory);
    _View->SelectAccessory.Add(this, &ConfigureMediator::HandleSelectAccessory);
    _View->ExpandItem.Add(this, &ConfigureMediator::HandleExpandItem);
    _View->CollapseItem.Add(this, &ConfigureMediator::HandleCollapseItem);
    _View->OnDisclaimerClick.Add(this, &ConfigureMediator::HandleDisclaimerClick);
}

// Outside landscape the panel is hidden whatever the state is, and this path sends no
// CLEAR_PREVIEW.
void ConfigureMediator::CheckShowState() {
    if (TheApplicationProxy()->IsLandscapeOrientation())
        SetState(TheApplicationProxy()->State());
    else
        _View->Hide(FADE_DURATION, 0);
}

void ConfigureMediator::SetState(ApplicationState aState) {
    if (!ApplicationProxy::IsConfigState(aState) || !TheBikeProxy()->Bike()) {
        _View->Hide(FADE_DURATION, 0);
        // On ShopList the panel goes as well, but no CLEAR_PREVIEW is sent from here.
        if (aState != ApplicationState::ShopList)
            SendNotification(OrvexBikesNotes::CLEAR_PREVIEW);
        return;
    }
    // Set before Show, which reads it to decide whether the menu comes up too.
    _View->IsMenuVisible = TheProductDataProxy()->IsModelConfigurable();
    _View->Show(FADE_DURATION, 0);
    _View->SetCategory(TheConfigureProxy()->CurrentAccessoryCategoryID);
    ShowContent(aState);
}

void ConfigureMediator::ShowContent(ApplicationState aState) {
    auto& configure = *TheConfigureProxy();
    // Without a stored accessory, the details state falls through to the last branch below and
    // shows the menu alone.
    const auto detailed = aState == ApplicationState::ConfigureDetails ? configure.CurrentDetailsAccessory : nullptr;
    if (detailed) {
        _View->ShowAccessoryDetails(Convert(*detailed));
    } else if (aState == ApplicationState::ConfigureCategoryList) {
        ShowAccessoryList(configure.CurrentAccessoryCategoryID);
    } else {
        // SetState has just highlighted the current category, but that id is empty for colour, so
        // the colour button is selected here by its own id.
        if (aState == ApplicationState::ConfigureColor)
            _View->SetCategory(COLOUR_ID);
        else if (aState == ApplicationState::Configure)
            configure.SetCurrentAccessoryCategoryID({});
        _View->Clear();
    }

    if (detailed && !detailed->ID.isEmpty())
        SendNotification(OrvexBikesNotes::PREVIEW_ITEM, detailed->ID);
    else
        SendNotification(OrvexBikesNotes::CLEAR_PREVIEW);
}

// Can run twice for one tap, on the category notification and again from ShowContent. The second
// call finds the list active and leaves its rows alone.
void ConfigureMediator::ShowAccessoryList(const QString& aID) {
    _View->SetCategory(aID);
    if (const auto items = GetItems(aID))
        _View->ShowAccessories(aID, *items);
}

void ConfigureMediator::HandleBikeChange() {
    const auto bike = TheBikeProxy()->Bike();
    if (!bike || !TheProductDataProxy()->IsModelConfigurable())
        return;
    // Stored only once the checks above have passed. After an early return the old variant stays,
    // so a later BIKE_CHANGED tries again.
    _MenuVariant = bike->Variant;
    auto& configure = *TheConfigureProxy();
    configure.CurrentAccessoryCategoryID.clear();

    std::vector<Model::VO::AccessoryCategoryItemVO> buttons;
    QStringList lists;
    for (const auto& category : configure.GetAccessoryCategoryIDs()) {
        // The colour category always gets a button and never a list. The others get a list even
        // when they hold nothing, but a button only when they have accessories. With colour, A
        // holding three accessories and B holding none, the buttons are colour and A, and the
        // lists are A and B.
        const bool isColour = category.CatergoryID == COLOUR_ID;
        const auto accessories = configure.GetAccessoriesByCategory(category.CatergoryID);
        if (isColour || (accessories && !accessories->empty()))
            buttons.push_back(category);
        if (!isColour)
            lists.append(category.CatergoryID);
    }
    _View->PopulateCategories(buttons);
    _View->SetAccessoryLists(lists);
}

// Only the current category's list is refreshed, as the others take new items in ShowAccessories
// when they come up. With no category chosen GetItems returns nothing, and no list is looked up.
void ConfigureMediator::HandleBikeItemChanged() {
    const QString category = TheConfigureProxy()->CurrentAccessoryCategoryID;
    if (const auto items = GetItems(category))
        _View->UpdateOptions(category, *items);
}

std::optional<ConfigureMediator::Items> ConfigureMediator::GetItems(const QString& aCategoryID) const {
    if (aCategoryID.isEmpty())
        return std::nullopt;
    const auto accessories = TheConfigureProxy()->GetAccessoriesByCategory(aCategoryID);
    if (!accessories)
        return std::nullopt;
    Items items;
    for (const auto& accessory : *accessories)
        items.push_back(Convert(*accessory));
    return items;
}

// Needs a current bike, whose accessories decide IsOption. The title prefers the description to
// the name: an empty description with the name "Mirror" gives "MIRROR", and "N/A" appears when
// both are empty.
Components::ConfigureItem ConfigureMediator::Convert(const Model::VO::AccessoryVO& aAccessory) const {
    return {.ID = aAccessory.ID,
            .Title = Either(aAccessory.Description, Either(aAccessory.Name, "N/A")).toUpper(),
            .Description = Either(aAccessory.Remark, "N/A"),
            .Price = Model::LanguageUtilities::GetFormattedPrice(aAccessory.Price, true),
            .IsOption = TheBikeProxy()->Bike()->Accessories.Contains(aAccessory),
            .IsCustomisedPart = aAccessory.IsCustomized,
            .PartNumber = aAccessory.GetSKU()};
}

void ConfigureMediator::HandleSelectCategory(const QString& aID) {
    ShowMissingIcon(false);
    auto& configure = *TheConfigureProxy();
    if (aID == COLOUR_ID) {
        // Clearing the id makes the way back count as a change. After A, colour and A again, the
        // second tap on A compares it with an empty id and opens the list; had A been kept, that
        // tap would do nothing.
        configure.CurrentAccessoryCategoryID.clear();
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::ConfigureColor);
    } else if (aID != configure.CurrentAccessoryCategoryID) {
        configure.SetCurrentAccessoryCategoryID(aID);
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::ConfigureCategoryList);
    }
    // Tracked for a repeated tap on the current category as well, although that tap changes no
    // state.
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::GetScreenName(),
                               AnalyticsProxy::GetVariantName());
}

void ConfigureMediator::HandleSelectAccessory(const QString& aID) {
    auto accessory = TheProductDataProxy()->GetAccessory(aID);
    if (!accessory)
        return;
    // Both fields are set before the state is requested: ShowContent reads the accessory, and the
    // base state has to be the one the user comes from, not ConfigureDetails. An unknown id has
    // returned above and changes nothing.
    TheConfigureProxy()->CurrentDetailsAccessory = std::move(accessory);
    TheConfigureProxy()->ConfigureDetailsBaseState = TheApplicationProxy()->State();
    SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::ConfigureDetails);
}

// The addition is sent before the two checks, so they are asked about a bike that has been told of
// the item. The disclaimer opens by itself only if it has not been shown before.
void ConfigureMediator::HandleAddItem(const QString& aID) {
    SendNotification(OrvexBikesNotes::ADD_ITEM, aID);
    if (!_ShownDisclaimer && TheConfigureProxy()->IsItemCustom(aID))
        HandleDisclaimerClick();
    if (TheConfigureProxy()->IsItemConfiguredAndMissing(aID))
        ShowMissingIcon(true);
}

void ConfigureMediator::HandleRemoveItem(const QString& aID) {
    SendNotification(OrvexBikesNotes::REMOVE_ITEM, aID);
    ShowMissingIcon(false);
}

void ConfigureMediator::HandleExpandItem(const QString& aID) {
    ShowMissingIcon(TheConfigureProxy()->IsItemConfiguredAndMissing(aID));
}

void ConfigureMediator::HandleCollapseItem(const QString&) {
    ShowMissingIcon(false);
}

// Serves taps and additions alike, so a user who opened the disclaimer by hand does not get it
// again on adding a customised part.
void ConfigureMediator::HandleDisclaimerClick() {
    SendNotification(OrvexBikesNotes::SHOW_DISCLAIMER_PANEL, AccessoryTexts::CustomisedPartDisclaimer());
    _ShownDisclaimer = true;
}

void ConfigureMediator::ShowMissingIcon(bool aShow) const {
    SendNotification(OrvexBikesNotes::SHOW_MISSING_ACCESSORY_ICON, aShow);
}

} // namespace Orvex::Bikes::View::Mediators
