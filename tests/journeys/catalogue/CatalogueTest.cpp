/*
 * Works through the accessory catalogue: its cards, filters, details, thumbnails and languages.
 * Expected numbers come from the catalogue's proxy through Matches, while Cards, Chips and Results
 * read what the screen shows, so the two sides are compared with each other and not with fixed
 * counts. Filters are set in the panel that OpenFilters brings up, and the cards are checked once
 * ViewItemsButton has closed it. Time is stepped after the taps, as panels need a moment to come
 * and go.
 */
#include "tests/journeys/support/ConfiguratorJourney.h"

#include "model/catalogue/AccessoryCatalogueProxy.h"
#include "screens/configure/catalogue/AccessoryCatalogueMediator.h"

namespace Orvex::Testing {
namespace {

using Bikes::Model::Proxies::AccessoryCatalogueProxy;
using Bikes::View::Components::AccessoryCatalogueView;
using Bikes::View::Mediators::AccessoryCatalogueMediator;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CatalogueScreen : public ConfiguratorJourney {
protected:
    static void Look(const QString& aName) {
        Advance(1.6f);
        Screenshot("catalogue/" + aName);
    }

    static AccessoryCatalogueView& View() { return *Scene::FindOfType<AccessoryCatalogueView>(); }

    // A card's name is its part number, which serves both to tap it and to recognise its details.
    static QStringList Cards() {
        QStringList names;
        for (const auto* card : View().GridView->GetItems())
            names.append(card->Name());
        return names;
    }

    static QStringList Chips() { return ShownTexts("FilterOptions"); }
    static QString Results() { return ShownTexts("ResultsText").join(""); }

    /// What the catalogue holds for these filters.
    static int Matches(const QStringList& aModels, const QStringList& aCategories, Vector2 aPrices = {0, 0}) {
        return static_cast<int>(
            Get<AccessoryCatalogueProxy>().GetFilteredAccessories(aModels, aCategories, aPrices).size());
    }

    void Open() {
        Tap("ACCESSORIES");
        WaitFor(ApplicationState::AccessoriesCatalogue);
        // The text for an empty catalogue ends the wait as well, as no card would ever come.
        WaitFor("the cards", [] { return FindShown("AccessoryCatalogue > NoItemsText") || !Cards().empty(); });
    }

    static void OpenFilters() {
        Tap("FilterButton");
        Advance(0.8f);
    }

    /// Taps the values in the list that the button opens, and takes a picture of it.
    static void Choose(const QString& aList, const QStringList& aValues) {
        Tap(aList);
        Advance(0.8f);
        for (const QString& value : aValues)
            Tap("FilterList > " + value);
        Look("list-" + aList);
        Tap("FilterList > BackButton");
        Advance(0.8f);
    }

    /// Moves a thumb of the price bar by a share of the bar's width.
    static void DragThumb(const QString& aThumb, float aShare) {
        const Element& bar = *FindShown("HitArea");
        // The bar's own units need not be screen pixels, so its width is taken between two
        // converted points. On a bar 300 pixels wide, a share of 0.2 drags the thumb 60 to the
        // right and -0.3 drags it 90 to the left.
        const float width = bar.LocalToScreen({bar.Width(), 0}).x - bar.LocalToScreen({0, 0}).x;
        const Vector2 from = CentreOf(*FindShown("PriceFilter > " + aThumb));
        Drag(from, from + Vector2(aShare * width, 0), 0.4f);
        Advance(0.2f);
    }
};

TEST_F(CatalogueScreen, FiltersByModelCategoryAndPriceAndOpensAnAccessory) {
    ReachHome();
    Open();
    const int all = Matches({}, {});
    // There have to be more accessories than fit a page, or the next check could not tell a page
    // from the whole catalogue.
    ASSERT_GT(all, AccessoryCatalogueMediator::PAGE_SIZE);
    EXPECT_EQ(Cards().size(), AccessoryCatalogueMediator::PAGE_SIZE);
    Look("01-cards");

    OpenFilters();
    EXPECT_EQ(Results(), QString::number(all) + " items");
    EXPECT_THAT(Chips(), IsEmpty());
    Choose("BikeModelsButton", {"Quessar", "Korvath"});
    Choose("CategoriesButton", {"luggage"});
    Look("02-chips");
    EXPECT_THAT(Chips(), ElementsAre("Quessar", "Korvath", "Luggage"));
    EXPECT_TRUE(FindShown("ClearButton"));
    EXPECT_EQ(Results(), QString::number(Matches({"Quessar", "Korvath"}, {"luggage"})) + " items");

    // A chip bears the name of its filter's value, and a tap on its border takes that filter away.
    Tap("FilterOptions > luggage > Border");
    EXPECT_THAT(Chips(), ElementsAre("Quessar", "Korvath"));
    EXPECT_EQ(Cards().size(), std::min(Matches({"Quessar", "Korvath"}, {}), AccessoryCatalogueMediator::PAGE_SIZE));

    Tap("PriceButton");
    Advance(0.8f);
    Look("03-price");
    DragThumb("MinPriceDrag", 0.2f);
    DragThumb("MaxPriceDrag", -0.3f);
    // Copied while the bar is open, to be compared with the range that the view has taken over.
    Vector2 chosen = Scene::FindOfType<Bikes::View::Components::PriceDragBar>()->PriceRangeSelected;
    Look("04-price-dragged");
    Tap("PriceFilter > BackButton");
    Advance(0.8f);
    // Two models and both ends of the price range, with the upper price third.
    ASSERT_EQ(Chips().size(), 4);
    EXPECT_TRUE(Chips()[2].startsWith("< ")) << Chips()[2].toStdString();
    EXPECT_EQ(View().PriceRange, chosen);
    Tap("FilterOptions > " + QString::number(chosen.y) + " > Border");
    EXPECT_EQ(Chips().size(), 3);
    // Taking the upper price away leaves 0 in its place, which means no limit, and the lower one
    // stays.
    EXPECT_EQ(View().PriceRange, Vector2(chosen.x, 0));
    chosen.y = 0;
    Tap("ViewItemsButton");
    Advance(1);
    EXPECT_FALSE(FindShown("Popup"));
    // Compared without the page size, so this relies on the filtered accessories fitting one page.
    EXPECT_EQ(Cards().size(), Matches({"Quessar", "Korvath"}, {}, chosen));
    Look("05-filtered");

    OpenFilters();
    Tap("ClearButton");
    Advance(0.5f);
    EXPECT_THAT(Chips(), IsEmpty());
    EXPECT_EQ(Results(), QString::number(all) + " items");
    // The list that chose the models has forgotten them too.
    Tap("PriceButton");
    Advance(0.8f);
    Tap("PriceFilter > BackButton");
    Advance(0.8f);
    EXPECT_THAT(Chips(), IsEmpty());
    Tap("CloseButton");
    Advance(1);

    const QString card = Cards().first();
    Tap("AccessoryCatalogue > " + card);
    Advance(1);
    Look("06-details");
    EXPECT_EQ(ShownTexts("Details > PartNumber"), QStringList{card});
    Tap("FindDealerButton");
    // The link is opened only after the question has been answered with yes.
    Answer(true);
    ASSERT_EQ(Desktop.Opened.size(), 1);
    EXPECT_THAT(Desktop.Opened[0].toStdString(), HasSubstr("utm_campaign=Menu"));

    // The first step back closes the details and the second leaves the catalogue.
    Tap("AccessoryCatalogue > BackButton");
    Advance(1);
    EXPECT_FALSE(FindShown("Details"));
    EXPECT_EQ(State(), ApplicationState::AccessoriesCatalogue);
    Tap("AccessoryCatalogue > BackButton");
    WaitFor(ApplicationState::RangeMenu);
}

TEST_F(CatalogueScreen, FetchesOneThumbnailAtATimeAndStartsEachVisitAfresh) {
    ReachHome();
    // Forgets the requests made on the way home, so that the counts below start at 0.
    Host.ClearRequests();
    Host.Stall("Images/accessories/");
    Tap("RANGE");
    Tap("CATEGORY-accessories");
    WaitFor("the cards", [] { return !Cards().empty(); });
    Advance(1);
    // The first thumbnail is held back, and a second request beside it would make this 2.
    EXPECT_EQ(Host.CountRequests("Images/accessories/"), 1);
    Host.ClearFaults();
    WaitFor("the thumbnails",
            [this] { return Host.CountRequests("Images/accessories/") == AccessoryCatalogueMediator::PAGE_SIZE; });
    Advance(1);
    // Another second brings no further request: accessories beyond the first page are not fetched.
    EXPECT_EQ(Host.CountRequests("Images/accessories/"), AccessoryCatalogueMediator::PAGE_SIZE);
    for (const auto& request : Host.Requests())
        if (request.Path.contains("Images/accessories/"))
            EXPECT_EQ(request.Query, "rmode=max&width=512");

    OpenFilters();
    Choose("CategoriesButton", {"luggage", "care"});
    Tap("ViewItemsButton");
    Advance(1);
    EXPECT_EQ(Cards().size(), Matches({}, {"luggage", "care"}));
    Tap("AccessoryCatalogue > BackButton");
    WaitFor(ApplicationState::RangeMenu);

    Open();
    EXPECT_EQ(Cards().size(), AccessoryCatalogueMediator::PAGE_SIZE);
    OpenFilters();
    EXPECT_THAT(Chips(), IsEmpty());
    // Opening and leaving the list shows that it has forgotten its values too and does not hand
    // them back to the chips.
    Tap("CategoriesButton");
    Advance(0.8f);
    EXPECT_FALSE(FindShown("FilterList > luggage > Select"));
    Tap("FilterList > BackButton");
    Advance(0.8f);
    EXPECT_THAT(Chips(), IsEmpty());
}

TEST_F(CatalogueScreen, SpeaksTheMarketsLanguageAndLetsGoAfterAFailedLoad) {
    ReachHome();
    Open();
    OpenFilters();
    // This filter is still set when the market changes.
    Choose("CategoriesButton", {"luggage"});
    EXPECT_THAT(Chips(), ElementsAre("Luggage"));
    Tap("ViewItemsButton");
    Advance(1);

    // The new market's range brings the home menu. Back at once, while the cards are still fading out, to a catalogue
    // that has to come in that market's language and does not.
    Host.Fail("/accessories", 500);
    ChangeMarket("de-DE");
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::AccessoriesCatalogue);
    WaitForDialog();
    // Declines the question that follows the failed load, after which the application must no
    // longer be busy.
    Answer(false);
    WaitFor("the indicator to go", [this] { return !IsBusy(); });
    // The cards of the old market must not stand in for those that failed to come.
    EXPECT_TRUE(Cards().empty());
    OpenFilters();
    EXPECT_FALSE(FindShown("PriceButton")) << "There is no price to choose from";
    Tap("CloseButton");
    Advance(1);
    Tap("AccessoryCatalogue > BackButton");
    WaitFor(ApplicationState::RangeMenu);

    Host.ClearFaults();
    Open();
    OpenFilters();
    EXPECT_EQ(Results(), QString::number(Matches({}, {})) + " Artikel");
    Choose("CategoriesButton", {"luggage"});
    // The category is chosen by the same key as in English, and only the chip's text follows the
    // market.
    EXPECT_THAT(Chips(), ElementsAre("Gepäck"));
    Look("german-chips");
    Tap("PriceButton");
    Look("german-price");
    Tap("PriceFilter > BackButton");
    Advance(0.8f);
    Tap("ViewItemsButton");
    Look("german-cards");
    Tap("AccessoryCatalogue > " + Cards().first());
    Look("german-details");

    // Each round begins with the details open, so it ends by opening them again for the next size.
    for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(1024, 1366)}) {
        ShowWindow(size.width(), size.height());
        Look(QString("german-details-%1").arg(size.width()));
        Tap("AccessoryCatalogue > BackButton");
        Look(QString("german-cards-%1").arg(size.width()));
        OpenFilters();
        Look(QString("german-filters-%1").arg(size.width()));
        Tap("CloseButton");
        Advance(1);
        Tap("AccessoryCatalogue > " + Cards().first());
    }
}

TEST_F(CatalogueScreen, ACatalogueWithoutPricesOrPicturesOffersNoPriceFilterAndFetchesNothing) {
    // One accessory leaves out picture and price and the other has a price of 0, and both have to
    // count as having no price. The "care" category holds nothing, which gives the empty result
    // further down.
    Host.Replace("en-GB/accessories", R"({"categories": [
        {"iconType": "luggage", "iconName": "Luggage", "accessories": [
            {"partNumber": "OX-T-1", "name": "Roll bag", "bikeIds": ["Quessar"]},
            {"partNumber": "OX-T-2", "name": "Strap set", "thumbnailUrl": "", "price": 0, "bikeIds": ["Quessar"]}]},
        {"iconType": "care", "iconName": "Ownership", "accessories": []}]})");
    ReachHome();
    Host.ClearRequests();
    Open();
    Advance(1);
    EXPECT_EQ(Cards().size(), 2);
    Look("no-pictures");
    // Requests for thumbnails carry "rmode" in their query, so none with it means that no picture
    // was asked for.
    EXPECT_EQ(
        std::ranges::count_if(Host.Requests(), [](const auto& aRequest) { return aRequest.Query.contains("rmode"); }),
        0);
    EXPECT_EQ(ShownTexts("AccessoryCatalogue > Price").join(""), "");

    OpenFilters();
    EXPECT_TRUE(FindShown("CategoriesButton"));
    EXPECT_FALSE(FindShown("PriceButton"));
    // A category without accessories can still be chosen and leads to 0 items, not to the
    // unfiltered list.
    Choose("CategoriesButton", {"care"});
    EXPECT_EQ(Results(), "0 items");
    Tap("ViewItemsButton");
    Look("no-items");
    EXPECT_TRUE(FindShown("NoItemsText"));
    EXPECT_THAT(Cards(), IsEmpty());
}

} // namespace
} // namespace Orvex::Testing
