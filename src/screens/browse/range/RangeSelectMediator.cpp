/*
 * Drives the range screen from application notes and tile clicks. Entering the RangeSelect state
 * turns the product categories into tiles and loads them; other states hide the view. ShowView
 * fills the view and then either shows it or, with a category still stored, announces that
 * category at once. The range and category ids in the configure proxy carry the user's choice from
 * one visit to the next.
 */
#include "screens/browse/range/RangeSelectMediator.h"

#include "core/configuration/Config.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/localization/LanguageUtilities.h"
#include "model/product/ProductDataProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Proxies::AnalyticsProxy;

namespace {

/// Category ids are upper case, so none can be taken for this one.
constexpr char ACCESSORIES_ID[] = "accessories";

} // namespace

QStringList RangeSelectMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::SHOW_RANGE_CATEGORIES,
            OrvexBikesNotes::RANGE_CATEGORY_CLOSED};
}

void RangeSelectMediator::HandleNotification(const Notification& aNotification) {
    // Handled ahead of the view check, because the stored ids have to be cleared even when there
    // is no view.
    if (aNotification.Name() == OrvexBikesNotes::APPLICATION_STATE_CHANGED)
        return HandleStateChanged(aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED));
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::SHOW_RANGE_CATEGORIES) {
        _View->Show(0, 0);
    } else if (!_View->Visible() && !TheConfigureProxy()->CurrentRangeID.isEmpty()) {
        // Cleared before the view is shown, so a repeated close note no longer meets the condition
        // above.
        TheConfigureProxy()->CurrentRangeID.clear();
        ShowView();
    }
}

void RangeSelectMediator::BindView() {
    TakeClicks(&RangeSelectMediator::HandleButtonClick);
    _View->Hidden.Add(this, &RangeSelectMediator::HandleHidden);
    _View->Hide(0, 0);
    RegisterText("APP_MENU_RANGE_SELECTION", _View->HeaderText, true);
}

void RangeSelectMediator::HandleStateChanged(ApplicationState aState) {
    // Here only RangeMenu forgets the choice. Other states keep it, so that RangeSelect can return
    // to the category.
    if (aState == ApplicationState::RangeMenu) {
        TheConfigureProxy()->CurrentRangeID.clear();
        TheConfigureProxy()->CurrentCategoryID.clear();
    }
    if (!_View)
        return;
    if (aState == ApplicationState::RangeSelect)
        return LoadTiles(ListTiles());
    EndLoading();
    _View->Hide(0.3f, 0);
}

// Five categories get the accessories tile as their sixth; six stay six, and with none the list
// stays empty.
RangeSelectMediator::Tiles RangeSelectMediator::ListTiles() const {
    Tiles tiles;
    for (const auto& category : TheProductDataProxy()->BikeCategories().Values())
        tiles.push_back({CATEGORY_PREFIX + category->Id, category->Name, category->AppCarouselImageUrl, {}});
    // The catalogue fills the gap that an odd number leaves in the two columns.
    if (tiles.size() % 2 == 1)
        tiles.push_back({CATEGORY_PREFIX + QString(ACCESSORIES_ID),
                         Model::LanguageUtilities::GetText("APP_MENU_ACCESSORIES_CATALOGUE", "N/A"),
                         Core::Configuration::Config::GetDefaultDataPath() + "Images/cat_accessories.jpg",
                         {}});
    return tiles;
}

// With a stored category the tiles are filled but not shown here; SHOW_RANGE_CATEGORIES can then
// show them with no delay or fade.
void RangeSelectMediator::ShowView() {
    EndLoading();
    _View->Populate();
    // Coming back from a bike, the user lands in its category.
    if (const QString category = TheConfigureProxy()->CurrentCategoryID; !category.isEmpty())
        HandleCategoryClick(CATEGORY_PREFIX + category, true);
    else
        _View->Show(0.5f, 0.3f);
}

void RangeSelectMediator::HandleButtonClick(const QString& aName) {
    if (aName == "BackToRangeButton") {
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_RANGE, AnalyticsProxy::ACTION_MENU,
                                   AnalyticsProxy::GetVariantName());
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::RangeMenu);
    } else if (aName.startsWith(CATEGORY_PREFIX)) {
        HandleCategoryClick(aName, true);
    }
}

void RangeSelectMediator::HandleCategoryClick(const QString& aName, bool aAnimate) {
    // Cuts the prefix off: "CATEGORY-ROAD" gives "ROAD".
    const QString id = aName.mid(QLatin1String(CATEGORY_PREFIX).size());
    DebugLogger::Log("CLICK {0} {1}", aName, id);
    if (id == ACCESSORIES_ID) {
        DebugLogger::Log("GOTO ACCESSORIES");
        // Only announced: the screens change over, while the state and its history stay with the range.
        SendNotification(OrvexBikesNotes::APPLICATION_STATE_CHANGED, ApplicationState::AccessoriesCatalogue);
    } else {
        // Stored before the note goes out, so that its receivers already find the new category.
        TheConfigureProxy()->CurrentCategoryID = id;
        SendNotification(OrvexBikesNotes::RANGE_CATEGORY_SELECTED, aAnimate);
    }
}

} // namespace Orvex::Bikes::View::Mediators
