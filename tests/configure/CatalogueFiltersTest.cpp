/*
 * Tests the price bar, the chip menu and the option list of the accessory filters, each in a small
 * scene built from QML. The helpers load a scene, give the component its first state and step
 * frames, so that the layout has run before a test reads positions. The tests then change state
 * through the component's own calls or simulated pointer input, and read back thumbs, labels,
 * chips, rows and reported options. Thumb positions are in units of the hit area, while labels are
 * prices.
 */
#include "tests/support/Driver.h"

#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterListView.h"
#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterMenuView.h"
#include "screens/configure/catalogue/filters/PriceDragBar.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components;
using Type = FilterOptionItem::FilterOptionType;

/// A bar over a hit area of that width, laid out from the left edge of the window.
PriceDragBar& MakeBar(float aWidth, Vector2 aRange) {
    // The hit area begins 44 from the left, half of a thumb's 88, and its width is spliced into
    // the QML so that a test can choose the scale, even zero. The span's pivot is on its left
    // edge, so its position compares directly with the lower thumb's.
    auto& bar = *LoadQml(R"(import Orvex.Configure
        Element {
            width: 600; height: 100
            PriceDragBar { hitArea: area; touchArea: touch; minPriceDrag: low; maxPriceDrag: high; priceBar: span
                           minPriceLabel: lowLabel; maxPriceLabel: highLabel }
            PointerArea { id: touch; width: 600; height: 100 }
            Element {
                id: area; x: 44; width: )" +
                         QByteArray::number(aWidth) + R"(; height: 100
                Element { id: span; anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); pivot: Qt.point(0, 0.5) }
                Element { id: low; anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); sizeDelta: Qt.point(88, 88) }
                Element { id: high; anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(0, 0.5); sizeDelta: Qt.point(88, 88) }
            }
            Label { id: lowLabel; name: "Low" }
            Label { id: highLabel; name: "High" }
        })")
                     ->GetComponentInChildren<PriceDragBar>();
    // The range comes before any thumb is placed, since a position has a price only in relation to
    // it.
    bar.SetPriceRange(aRange);
    StepFrames();
    return bar;
}

/// Without a market a price reads as a plain number with two decimals, which are left off here.
QString Label(const PriceDragBar& aBar, bool aUpper) {
    // Cuts the separator and both decimals, so 2500.00 reads 2500. The text must hold at least
    // these three characters, because chopped() is undefined beyond the length.
    return (aUpper ? aBar.MaxPriceLabel : aBar.MinPriceLabel)->Text().chopped(3);
}

// Over 490 units a span of 2450 gives 5 per unit. Position 100 is 50 + 500 = 550, while 49 gives
// 295 and 47 gives 285, two halves that both go to the even ten. The ends are exempt: 57 is not
// rounded to 60, and position 489 of the last range is 2502, less than a step from the end, so it
// reads 2507 instead of 2500.
TEST(PriceDragBar, SnapsTheThumbsPricesToTheStepButNotPastTheEnds) {
    const struct {
        Vector2 Range;
        // Positions inside the hit area, from 0 to 490, not prices.
        float Lower, Upper;
        QString LowerLabel, UpperLabel;
    } cases[] = {
        {{50, 2500}, 100, 490, "550", "2500"}, {{50, 2500}, 49, 490, "300", "2500"}, // 29.5 rounds to 30
        {{50, 2500}, 47, 490, "280", "2500"},                                        // 28.5 rounds to 28
        {{50, 2500}, 4, 490, "70", "2500"},    {{50, 2500}, 2, 488, "60", "2490"},   // 10 from the ends is a step
        {{57, 2507}, 0, 490, "57", "2507"},    {{57, 2507}, 0, 489, "57", "2507"},
    };
    for (const auto& test : cases) {
        PriceDragBar& bar = MakeBar(490, test.Range);
        bar.ResetBars({test.Lower, test.Upper});
        bar.UpdatePriceLabels();
        EXPECT_EQ(Label(bar, false), test.LowerLabel) << test.Lower;
        EXPECT_EQ(Label(bar, true), test.UpperLabel) << test.Upper;
        // The span keeps the unsnapped positions: a thumb at 49 stays there although its label
        // reads 300, the price of position 50.
        EXPECT_EQ(bar.PriceBar->AnchoredPosition().x, test.Lower);
        EXPECT_EQ(bar.PriceBar->SizeDelta().x, test.Upper - test.Lower);
    }
}

// The way back from price to position: 500 lies 450 above the low end, and 450 / 2450 * 490 = 90.
// Prices outside the range stop at the ends, and an upper price below the lower one, as in 700 to
// 600, puts the upper thumb at the top end.
TEST(PriceDragBar, PlacesTheSelectedRangeWithoutCountingItAsAChange) {
    const struct {
        Vector2 Range, Selected;
        Vector2 Thumbs;
        QString LowerLabel, UpperLabel;
    } cases[] = {
        {{50, 2500}, {500, 1500}, {450.0f / 2450 * 490, 1450.0f / 2450 * 490}, "500", "1500"},
        {{50, 2500}, {0, 3000}, {0, 490}, "50", "2500"},
        {{50, 2500}, {700, 600}, {130, 490}, "700", "2500"},
        // A single price, or no catalogue prices at all, has nothing to spread: the thumbs keep to the ends.
        {{120, 120}, {120, 0}, {0, 490}, "120", "120"},
    };
    for (const auto& test : cases) {
        PriceDragBar& bar = MakeBar(490, test.Range);
        bar.SetSelectedPriceRange(test.Selected);
        EXPECT_NEAR(bar.MinPriceDrag->AnchoredPosition().x, test.Thumbs.x, 1e-3f);
        EXPECT_NEAR(bar.MaxPriceDrag->AnchoredPosition().x, test.Thumbs.y, 1e-3f);
        EXPECT_EQ(Label(bar, false), test.LowerLabel);
        EXPECT_EQ(Label(bar, true), test.UpperLabel);
        // Placing a stored selection must leave the flag alone, as it stands for a change made by
        // the user, which the drag test below expects to set it.
        EXPECT_FALSE(bar.HasUpdatedFilter);
    }

    PriceDragBar& reset = MakeBar(490, {50, 2500});
    // Zero for both prices gives the full range, so the upper thumb goes to the top end and not to
    // the lowest price.
    reset.SetSelectedPriceRange({0, 0});
    EXPECT_EQ(reset.MaxPriceDrag->AnchoredPosition().x, 490);
    EXPECT_EQ(Label(reset, false) + " " + Label(reset, true), "50 2500");
}

// With no width, a position cannot be divided by it to get a price. Both thumbs stay at 0, and the
// upper price is checked for NaN because a 0 / 0 would carry on into the selection.
TEST(PriceDragBar, AHitAreaWithoutWidthReadsItsLowestPrice) {
    PriceDragBar& bar = MakeBar(0, {50, 2500});
    bar.SetSelectedPriceRange({500, 1500});
    EXPECT_EQ(bar.MinPriceDrag->AnchoredPosition().x, 0);
    EXPECT_EQ(bar.MaxPriceDrag->AnchoredPosition().x, 0);
    EXPECT_EQ(Label(bar, false), "50");
    EXPECT_FALSE(std::isnan(bar.PriceRangeSelected.y));
}

TEST(PriceDragBar, TheThumbsFollowThePointerAndKeepTheirDistance) {
    // The window is as wide as the scene, so pointer positions over the whole bar fall inside it.
    ShowWindow(600, 200);
    PriceDragBar& bar = MakeBar(490, {50, 2500});
    bar.SetSelectedPriceRange({0, 0});
    StepFrames();
    const auto thumbAt = [](const Element* aThumb) { return CentreOf(*aThumb); };

    // Dragged far past the lower thumb, the upper one stops 48 short of it.
    const Vector2 upper = thumbAt(bar.MaxPriceDrag);
    // 490 - 560 would land at -70, beyond the lower thumb at 0.
    Drag(upper, upper - Vector2(560, 0));
    EXPECT_EQ(bar.MaxPriceDrag->AnchoredPosition().x, PriceDragBar::THUMB_GAP);
    EXPECT_TRUE(bar.HasUpdatedFilter);

    // The thumbs already stand at their smallest distance, so the lower one cannot move right at
    // all.
    const Vector2 lower = thumbAt(bar.MinPriceDrag);
    Drag(lower, lower + Vector2(300, 0));
    EXPECT_EQ(bar.MinPriceDrag->AnchoredPosition().x, 0);

    // This starts from the upper thumb's old place, which puts the press about 240 along the bar,
    // clear of both thumbs at 0 and 48.
    Drag(upper - Vector2(250, 0), upper - Vector2(250, 30));
    EXPECT_EQ(bar.MaxPriceDrag->AnchoredPosition().x, PriceDragBar::THUMB_GAP)
        << "A press beside the thumbs moves none";
    // Position 48 is 50 + 48 * 5 = 290.
    EXPECT_EQ(Label(bar, true), "290");
}

AccessoryCatalogueFilterMenuView& MakeMenu() {
    auto& menu = *LoadQml(R"(import Orvex.Configure
        Element {
            width: 420; height: 800
            FilterMenu { anchors.fill: parent }
        })")
                      ->GetComponentInChildren<AccessoryCatalogueFilterMenuView>();
    menu.Show(0, 0);
    StepFrames();
    return menu;
}

// One chip leaves the buttons at their resting place, and each further row pushes them down by a
// chip's height plus 16. The list stops growing at 200, so from there the buttons stay at 200 less
// the first row's height.
TEST(FilterMenu, ChipsWrapMoveTheButtonsDownAndScrollBeyondTheirLimit) {
    ShowWindow();
    AccessoryCatalogueFilterMenuView& menu = MakeMenu();
    const Element& buttons = *menu.FilterButtons->Rect();
    // The labels are long enough that two chips do not fit side by side, which makes every chip a
    // row of its own.
    const auto chips = [](int aCount) {
        std::vector<FilterOptionItem> options;
        for (int i = 0; i < aCount; ++i)
            options.push_back({Type::MODEL, QString::number(i), "Model of some length " + QString::number(i)});
        return options;
    };

    menu.PopulateFilterOptions(chips(1));
    EXPECT_FALSE(menu.ClearButton->IsActive());
    EXPECT_EQ(buttons.AnchoredPosition().y, 0);
    const Element& first = *menu.FilterOptions->Options().front();
    // Copied as a number, so that later checks do not rely on this chip still being there after
    // the menu is filled again.
    const float height = first.Height();

    menu.PopulateFilterOptions(chips(2));
    EXPECT_TRUE(menu.ClearButton->IsActive());
    const auto& two = menu.FilterOptions->Options();
    EXPECT_EQ(two[1]->AnchoredPosition(), Vector2(16, -std::ceil(height + 16)));
    EXPECT_EQ(buttons.AnchoredPosition().y, -std::ceil(height + 16));

    menu.PopulateFilterOptions(chips(6));
    EXPECT_EQ(menu.FilterOptions->Rect()->Height(), 200);
    EXPECT_EQ(buttons.AnchoredPosition().y, height - 200);

    menu.PopulateFilterOptions({});
    // An empty list takes no height, yet the buttons return to 0 and do not move above it.
    EXPECT_EQ(menu.FilterOptions->Rect()->Height(), 0);
    EXPECT_EQ(buttons.AnchoredPosition().y, 0);
}

TEST(FilterMenu, ChipsComeInTypeOrderAndReportWhatTheyStandFor) {
    ShowWindow();
    AccessoryCatalogueFilterMenuView& menu = MakeMenu();
    std::vector<FilterOptionItem> deleted;
    menu.OnFilterDelete.Add([&](const FilterOptionItem& aOption) { deleted.push_back(aOption); });
    const FilterOptionItem price{Type::PRICE_MAX, "luggage", "> 500"};
    // The options are handed over in the reverse of the expected order, and two of them share the
    // id "luggage", so neither input order nor id alone can pass.
    menu.PopulateFilterOptions({price, {Type::CATEGORY, "luggage", "Luggage"}, {Type::MODEL, "Quessar", "Quessar"}});
    EXPECT_EQ(ShownTexts("FilterOptions"), (QStringList{"Quessar", "Luggage", "> 500"}));

    // A category and a price bound that read alike are told apart.
    Tap("FilterOptions > luggage > Border");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted.front().Type, Type::CATEGORY);
}

// A row tapped once joins the selection and gets the selected colour and its mark; a second tap
// takes both away again. The row that starts out chosen is in the selection before any tap.
TEST(FilterList, ARowIsChosenAndUnchosenWithItsColourAndMark) {
    ShowWindow();
    auto& list = *LoadQml(R"(import Orvex.Configure
        Element { width: 450; height: 800; FilterList { anchors.fill: parent } })")
                      ->GetComponentInChildren<AccessoryCatalogueFilterListView>();
    // The first entry brings the category template and serves as a heading, while the others leave
    // the template null. The items must be set before Populate builds rows from them.
    list.MenuItems = {{"street", "Street", "Models", false, list.FilterCategoryTemplate},
                      {"Ardessa", "Ardessa", "Models", true, nullptr},
                      {"Korvath", "Korvath", "Models", false, nullptr}};
    list.Populate();
    list.Show(0, 0);
    Advance(0.5f);
    EXPECT_EQ(list.SelectedItems, QStringList{"Ardessa"});
    EXPECT_EQ(ShownTexts("FilterList > Content"), (QStringList{"STREET", "ARDESSA", "KORVATH"}));

    // Looks the row up anew at each call, so it reads the colour of the moment.
    const auto text = [](const char* aRow) { return Scene::Find(aRow)->Find<TextElement>("Text")->Color(); };
    Tap("Korvath");
    EXPECT_EQ(list.SelectedItems, (QStringList{"Ardessa", "Korvath"}));
    EXPECT_EQ(text("Korvath"), list.SelectedColor);
    EXPECT_TRUE(FindShown("Korvath > Select"));
    Tap("Korvath");
    EXPECT_EQ(text("Korvath"), list.NormalModelsColor);
    EXPECT_FALSE(FindShown("Korvath > Select"));
    EXPECT_EQ(list.FilterType, "Models");
}

} // namespace
} // namespace Orvex::Testing
