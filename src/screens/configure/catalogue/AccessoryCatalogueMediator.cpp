/*
 * Connects the accessory catalogue screen with its data, its filters and the analytics. On entry
 * LoadData either fills the view at once or asks for the market's catalogue and waits for
 * ACCESSORY_CATALOGUE_DATA_LOADED. The chosen filters live in the view as BikeModels, Categories
 * and PriceRange; PopulateView turns them into cards and starts LoadThumbs, which fetches the
 * pictures one at a time. The filter panels keep a selection of their own, which UpdateFilterList
 * copies into the view, so code that removes a filter has to change both.
 */
#include "screens/configure/catalogue/AccessoryCatalogueMediator.h"

#include "core/loading/TexturesProxy.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/catalogue/AccessoryCatalogueProxy.h"
#include "model/links/LinksProxy.h"
#include "model/localization/LanguageUtilities.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/ProductDataProxy.h"
#include "screens/browse/common/Thumbnails.h"
#include "screens/configure/common/AccessoryTexts.h"

namespace Orvex::Bikes::View::Mediators {

using Components::AccessoryItem;
using Components::FilterItem;
using Model::LanguageUtilities;
using Model::Proxies::AccessoryCatalogueProxy;
using Model::Proxies::AnalyticsProxy;
using FilterList = Components::AccessoryCatalogueFilterListView;
using Type = Components::FilterOptionItem::FilterOptionType;

namespace {

constexpr float SHOW_DURATION = 0.3f;
constexpr float HIDE_DELAY = 0.4f;
constexpr float PANEL_DURATION = 0.2f;
// Becomes the query of a thumbnail's URL, so ImageUrl is expected without one.
constexpr char THUMB_SIZE[] = "?rmode=max&width=512";

QString Text(const char* aKey) {
    return LanguageUtilities::GetText(aKey);
}

} // namespace

QStringList AccessoryCatalogueMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::ACCESSORY_CATALOGUE_DATA_LOADED,
            OrvexBikesNotes::LANGUAGE_LOADED};
}

void AccessoryCatalogueMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::APPLICATION_STATE_CHANGED) {
        if (aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) != ApplicationState::AccessoriesCatalogue)
            return _View->Hide(SHOW_DURATION, HIDE_DELAY);
        // A visit that is still fading out ends at once, so that none of its cards outlives it.
        if (!_View->Visible())
            _View->Hide(0, 0);
        // Before LoadData, which fills the view at once for a loaded catalogue: LoadThumbs does
        // nothing unless the view is visible.
        _View->Show(SHOW_DURATION, 0);
        LoadData();
    } else if (aNotification.Name() == OrvexBikesNotes::ACCESSORY_CATALOGUE_DATA_LOADED) {
        // Sent even if the screen was left meanwhile, since LoadData raised the indicator under
        // this name.
        SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(AccessoryCatalogueProxy::ACTIVITY));
        // Data that arrives after leaving is not shown; the next visit asks IsLoaded again.
        if (_View->Visible())
            PopulateView(true);
    } else {
        // The names of models and categories come with the language.
        _FilterLabels.clear();
    }
}

void AccessoryCatalogueMediator::BindView() {
    _View->Hide(0, 0);
    TakeClicks(&AccessoryCatalogueMediator::HandleButtonClick);
    _View->OnOpenFilter.Add(this, &AccessoryCatalogueMediator::PopulateFilterOptions);
    _View->OnDisclaimerClick.Add(this, &AccessoryCatalogueMediator::HandleDisclaimerClick);
    _View->OnPartSelect.Add(this, &AccessoryCatalogueMediator::HandlePartSelect);
    BindFilters();

    const auto& popup = *_View->Popup;
    const auto& menu = *popup.FilterMenu;
    RegisterText("APP_MENU_ACCESSORIES_CATALOGUE", _View->HeaderText, true);
    RegisterText("APP_CATALOGUE_FILTER", _View->CategoryText, true);
    RegisterText("APP_CATALOGUE_FILTER_REFINE_RESULTS", menu.HeaderText, true);
    RegisterText("APP_CATALOGUE_CLEAR_ALL", menu.ClearAllText, true);
    RegisterText("APP_CATALOGUE_FILTER_BIKE_MODELS", menu.FilterButtons->BikeModelsText, true);
    RegisterText("APP_CATALOGUE_FILTER_CATEGORIES", menu.FilterButtons->CategoriesText, true);
    RegisterText("APP_CATALOGUE_FILTER_PRICE", menu.FilterButtons->PriceText, true);
    RegisterText("APP_CATALOGUE_VIEW_ITEMS", popup.ViewItemsText, true);
    RegisterText("APP_CATALOGUE_NO_ITEMS_AVAILABLE", _View->NoItemsText);
    RegisterText("APP_MENU_CONTACT_A_DEALER", _View->Details->FindDealerButtonLabel, true);
}

void AccessoryCatalogueMediator::BindFilters() {
    auto& popup = *_View->Popup;
    auto& menu = *popup.FilterMenu;
    menu.OnFilterSelect.Add(this, &AccessoryCatalogueMediator::OnFilterSelect);
    menu.OnFilterDelete.Add(this, &AccessoryCatalogueMediator::OnFilterDelete);
    menu.OnClearAll.Add(this, &AccessoryCatalogueMediator::OnClearAll);
    // Either back button applies the choice instead of discarding it, and one handler serves both
    // panels.
    for (Button* back : {popup.FilterList->BackButton, popup.PriceFilter->BackButton})
        back->OnClick.Add(this, [this] { UpdateFilterList(false); });
    popup.ViewItemsButton->OnClick.Add(this, &AccessoryCatalogueMediator::OnViewItems);
}

void AccessoryCatalogueMediator::LoadData() {
    const QString market = TheLocalizationProxy()->Market();
    if (TheCatalogueProxy()->IsLoaded(market))
        return PopulateView(true);
    SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(AccessoryCatalogueProxy::ACTIVITY));
    TheCatalogueProxy()->LoadData(market);
    // Until a catalogue is in, and for good if none comes, there is no price to choose.
    ShowPriceFilter();
}

void AccessoryCatalogueMediator::ShowPriceFilter() {
    _View->Popup->FilterMenu->FilterButtons->HasPrices(TheCatalogueProxy()->HasPrices());
}

// aViewStart is true for a fresh visit and drops all filters; filter changes pass false, or their
// choice would be lost before it is used.
void AccessoryCatalogueMediator::PopulateView(bool aViewStart) {
    if (aViewStart)
        ClearFilters();
    ShowPriceFilter();
    const auto accessories =
        TheCatalogueProxy()->GetFilteredAccessories(_View->BikeModels, _View->Categories, _View->PriceRange);
    // The full number of hits, not of cards: with 200 hits and a PAGE_SIZE of 50, say, 50 cards
    // appear and the count reads 200.
    _ItemCount = static_cast<int>(accessories.size());

    _View->MenuItems.clear();
    for (const auto& accessory : accessories | std::views::take(PAGE_SIZE))
        _View->MenuItems.push_back(DescribeAccessory(*accessory));
    _View->Populate(aViewStart);
    _View->SetItemCount(_ItemCount, Text("APP_CATALOGUE_FILTER_ITEMS"));
    // A picture still on its way knows its card only by index, which now means an entry of the new
    // list; its callback is dropped and LoadThumbs starts over.
    _Thumbs.RenewLifetime();
    LoadThumbs();
}

AccessoryItem
AccessoryCatalogueMediator::DescribeAccessory(const Model::VO::API::AccessoryCatalogueDataVO& aAccessory) const {
    return {.PartNumber = Text("APP_CATALOGUE_FILTER_PART_NUMBER") + ": " + aAccessory.PartNumber,
            .Label = aAccessory.Name,
            .Description = aAccessory.Description,
            .Price = LanguageUtilities::GetFormattedPrice(aAccessory.Price, true),
            .ImageUrl = aAccessory.ThumbnailUrl};
}

// Loads the first picture still missing, and the callback calls this again, so one request runs at
// a time. The chain ends when no entry is left or the view is no longer visible; PopulateView
// starts the next one. With entry 0 loaded and entry 1 without a URL, the next request is for
// entry 2.
void AccessoryCatalogueMediator::LoadThumbs() {
    if (!_View->Visible())
        return;
    auto& items = _View->MenuItems;
    const auto next = std::ranges::find_if(
        items, [](const AccessoryItem& aItem) { return !aItem.ThumbLoaded && !aItem.ImageUrl.isEmpty(); });
    if (next == items.end())
        return;
    const auto index = static_cast<size_t>(next - items.begin());
    Components::LoadPicture(*TheTexturesProxy(), next->ImageUrl + THUMB_SIZE, Model::Enums::TextureType::Thumbnail,
                            "No media loaded for :" + next->ImageUrl)
        .Then(_Thumbs.Guard([this, index](const QImage& aPicture) {
            AccessoryItem& item = _View->MenuItems[index];
            if (item.Image && !aPicture.isNull())
                item.Image->SetPicture(aPicture);
            // Set even when no picture came; otherwise find_if would pick the same entry again
            // without end.
            item.ThumbLoaded = true;
            LoadThumbs();
        }));
}

void AccessoryCatalogueMediator::HandleButtonClick(const QString& aName) {
    if (aName == "Close") {
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::RangeMenu);
    } else if (aName == "Dealer") {
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_DEALER_LINK, AnalyticsProxy::CAT_ACCESSORY_CATALOG,
                                   AnalyticsProxy::GetVariantName());
        SendNotification(OrvexBikesNotes::OPEN_EXTERNAL_LINK, TheLinksProxy()->GetFindDealerLink(false));
    }
}

void AccessoryCatalogueMediator::HandleDisclaimerClick() {
    SendNotification(OrvexBikesNotes::SHOW_DISCLAIMER_PANEL, AccessoryTexts::CustomisedPartDisclaimer());
}

void AccessoryCatalogueMediator::HandlePartSelect(const QString& aPartNumber) {
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_ACCESSORY_CATALOG, AnalyticsProxy::ACTION_AC_SELECT, aPartNumber);
}

void AccessoryCatalogueMediator::OnFilterSelect(const QString& aName) {
    DebugLogger::LogWarning("OnFilterSelect: " + aName);
    if (aName == "BikeModelsButton")
        PopulateFilterList(FilterList::MODELS);
    else if (aName == "CategoriesButton")
        PopulateFilterList(FilterList::CATEGORIES);
    else if (aName == "PriceButton")
        PopulatePriceFilter();
}

// Models and categories share one list panel, so heading and rows are replaced on each opening.
// Rows are marked as chosen from the view's filters, not from what the panel last showed.
void AccessoryCatalogueMediator::PopulateFilterList(const QString& aType) {
    FilterList& list = *_View->Popup->FilterList;
    const bool isCategories = aType == FilterList::CATEGORIES;
    list.HeaderText->SetText(
        Text(isCategories ? "APP_CATALOGUE_FILTER_CATEGORIES" : "APP_CATALOGUE_FILTER_BIKE_MODELS").toUpper());
    list.MenuItems = isCategories ? ListCategories() : ListModels();
    list.Populate();
    list.Show(PANEL_DURATION, 0);
}

std::vector<FilterItem> AccessoryCatalogueMediator::ListCategories() {
    const FilterList& list = *_View->Popup->FilterList;
    std::vector<FilterItem> items;
    for (const auto& category : TheCatalogueProxy()->GetCategories().Values()) {
        items.push_back({category.IconType, category.IconName, FilterList::CATEGORIES,
                         _View->Categories.contains(category.IconType), list.FilterCategoryItemTemplate});
        // Kept for the chips, since the view's filters hold only IDs; the first label stays until
        // LANGUAGE_LOADED clears the map.
        _FilterLabels.try_emplace(category.IconType, category.IconName);
    }
    return items;
}

// Each category gives a heading row, never marked as chosen, followed by its models: a category
// with three models makes four rows.
std::vector<FilterItem> AccessoryCatalogueMediator::ListModels() {
    const FilterList& list = *_View->Popup->FilterList;
    const auto& products = *TheProductDataProxy();
    std::vector<FilterItem> items;
    for (const auto& category : products.BikeCategories().Values()) {
        items.push_back({category->Id, category->Name, FilterList::MODELS, false, list.FilterCategoryTemplate});
        for (const auto& model : products.GetBikesByCategory(category->Id)) {
            items.push_back({model.Id, model.Name, FilterList::MODELS, _View->BikeModels.contains(model.Id),
                             list.FilterBikeItemTemplate});
            _FilterLabels.try_emplace(model.Id, model.Name);
        }
    }
    return items;
}

void AccessoryCatalogueMediator::PopulatePriceFilter() {
    auto& panel = *_View->Popup->PriceFilter;
    const AccessoryCatalogueProxy& catalogue = *TheCatalogueProxy();
    panel.HeaderText->SetText(Text("APP_CATALOGUE_FILTER_PRICE").toUpper());
    // The catalogue's limits are the ends of the bar; a 0 in the view's PriceRange means that this
    // side is open.
    panel.DragBar->SetPriceRange({catalogue.MinPrice(), catalogue.MaxPrice()});
    panel.DragBar->SetSelectedPriceRange(_View->PriceRange);
    panel.Show(PANEL_DURATION, 0);
}

// Copies the panels' selections into the view, then redraws chips and cards. Both the list and the
// price bar are consulted, whichever panel was open, so neither may be left with an outdated
// choice.
void AccessoryCatalogueMediator::UpdateFilterList(bool aCloseAll) {
    auto& popup = *_View->Popup;
    const FilterList& list = *popup.FilterList;
    // FilterType tells which of the two filters the list stands for; the other one stays
    // untouched.
    QStringList& chosen = list.FilterType == FilterList::CATEGORIES ? _View->Categories : _View->BikeModels;
    // Replaced as a whole, so that deselected values go too. Repeats are left out: a, b, a becomes
    // a, b.
    chosen.clear();
    for (const QString& value : list.SelectedItems)
        if (!chosen.contains(value))
            chosen.append(value);

    if (const auto& bar = *popup.PriceFilter->DragBar; bar.HasUpdatedFilter) {
        const Vector2 selected = bar.PriceRangeSelected;
        // A bound at the end of the bar is no filter and becomes 0: on a bar from 10 to 500, a
        // selection of 10 to 200 gives {0, 200}.
        _View->PriceRange = {selected.x > bar.PriceRange.x ? selected.x : 0,
                             selected.y < bar.PriceRange.y ? selected.y : 0};
    }
    PopulateFilterOptions();
    if (aCloseAll) {
        popup.Hide(PANEL_DURATION, 0);
    } else {
        popup.FilterList->Hide(PANEL_DURATION, 0);
        popup.PriceFilter->Hide(PANEL_DURATION, 0);
    }
    // False, as a view start would clear the filters just taken over.
    PopulateView(false);
}

void AccessoryCatalogueMediator::OnViewItems() {
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_ACCESSORY_CATALOG, AnalyticsProxy::ACTION_AC_VIEW_ITEMS, "1");
    UpdateFilterList(true);
}

// Falls back to the ID itself, for instance when LANGUAGE_LOADED has cleared the labels and no
// list has been opened since.
QString AccessoryCatalogueMediator::LabelOf(const QString& aFilterId) const {
    const auto found = _FilterLabels.find(aFilterId);
    return found == _FilterLabels.end() ? aFilterId : found->second;
}

// Rebuilds the chips from the view's filters in a fixed order: models, categories, then the two
// price bounds. With BikeModels {m1}, Categories {c2} and PriceRange {0, 200} there are three
// chips, and the analytics value reads "m1,c2,200,".
void AccessoryCatalogueMediator::PopulateFilterOptions() {
    std::vector<FilterOptionItem> options;
    for (const QString& id : _View->BikeModels)
        options.push_back({Type::MODEL, id, LabelOf(id)});
    for (const QString& id : _View->Categories)
        options.push_back({Type::CATEGORY, id, LabelOf(id)});
    const auto addPrice = [&](Type aType, float aBound, const char* aSign) {
        if (aBound > 0)
            options.push_back(
                {aType, QString::number(aBound), aSign + LanguageUtilities::GetFormattedPrice(aBound, true)});
    };
    addPrice(Type::PRICE_MIN, _View->PriceRange.x, "< ");
    addPrice(Type::PRICE_MAX, _View->PriceRange.y, "> ");

    QString values;
    for (const FilterOptionItem& option : options)
        values += option.Value + ',';
    // Sent on each call with a filter set, also when the filter menu is merely opened.
    if (!values.isEmpty())
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_ACCESSORY_CATALOG, AnalyticsProxy::ACTION_AC_FILTER, values);
    _View->Popup->FilterMenu->PopulateFilterOptions(std::move(options));
}

void AccessoryCatalogueMediator::OnFilterDelete(const FilterOptionItem& aOption) {
    auto& popup = *_View->Popup;
    // Only the kind of filter that the chip stands for: a model and a category, or both bounds, may share a value.
    switch (aOption.Type) {
    case Type::MODEL:
        _View->BikeModels.removeAll(aOption.Value);
        break;
    case Type::CATEGORY:
        _View->Categories.removeAll(aOption.Value);
        break;
    case Type::PRICE_MIN:
        _View->PriceRange.x = 0;
        break;
    case Type::PRICE_MAX:
        _View->PriceRange.y = 0;
        break;
    }
    // Keeps the bar in step with the view, since UpdateFilterList may read the bounds back from
    // it.
    popup.PriceFilter->DragBar->SetSelectedPriceRange(_View->PriceRange);
    const bool isListed =
        popup.FilterList->FilterType == (aOption.Type == Type::CATEGORY ? FilterList::CATEGORIES : FilterList::MODELS);
    // A value left in SelectedItems would return to the view with the next UpdateFilterList.
    if (isListed)
        popup.FilterList->SelectedItems.removeAll(aOption.Value);
    // aOption may belong to the chips that are replaced here, so it is not read after this point.
    PopulateFilterOptions();
    PopulateView(false);
}

void AccessoryCatalogueMediator::OnClearAll() {
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_ACCESSORY_CATALOG, AnalyticsProxy::ACTION_AC_CLEAR_ALL, "1");
    ClearFilters();
    PopulateView(false);
}

// Empties the view's filters and the panels' selections together. The cards are left to the
// callers: PopulateView is one of them, so refilling from here would do the work twice.
void AccessoryCatalogueMediator::ClearFilters() {
    _View->BikeModels.clear();
    _View->Categories.clear();
    _View->PriceRange = {0, 0};
    auto& popup = *_View->Popup;
    popup.PriceFilter->DragBar->ResetFilter();
    // Else closing a list or the price panel would bring back what the list had chosen.
    popup.FilterList->SelectedItems.clear();
    PopulateFilterOptions();
}

} // namespace Orvex::Bikes::View::Mediators
