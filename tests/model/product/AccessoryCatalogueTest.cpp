/*
 * Loads the accessory catalogue through its proxy and checks how the bike, category and price
 * filters narrow it down, and that a faulty document leaves the proxy unloaded until a retry
 * succeeds. Each test waits for the note that ends a load before it queries the proxy.
 */
#include "ProductFixture.h"

#include "model/catalogue/AccessoryCatalogueProxy.h"

namespace Orvex::Testing {
namespace {

using Catalogue = ProductFixture;

constexpr auto LOADED = OrvexBikesNotes::ACCESSORY_CATALOGUE_DATA_LOADED;

TEST_F(Catalogue, FiltersAlwaysIntersect) {
    const struct {
        QStringList Bikes;
        QStringList Categories;
        Vector2 Prices;
        QString Result;
    } CASES[] = {
        {{}, {}, {0, 0}, "case strap seat bag grips"},
        {{"Wren", "Tern", "Lark"}, {}, {0, 0}, "seat case grips bag"},
        {{}, {"comfort", "luggage"}, {0, 0}, "seat case strap bag grips"},
        {{"Wren", "Lark"}, {"comfort"}, {0, 0}, "grips bag"},
        {{}, {}, {0, 500}, "strap bag case seat"},
        {{"Tern", "Lark"}, {}, {100, 0}, "seat case"},
        {{"Unknown"}, {}, {0, 0}, ""},
        {{"Unknown"}, {"luggage"}, {0, 0}, ""},
        {{"Wren"}, {"luggage"}, {1, 1000}, ""},
        {{}, {"unknown"}, {1, 1000}, ""},
    };
    auto& catalogue = The<AccessoryCatalogueProxy>();
    ASSERT_TRUE(Await(LOADED, [&] { catalogue.LoadData("en"); }));
    // An empty list or a zero price sets no limit: {0, 500} drops just the grips, and {100, 0} has
    // no upper end. A name that matches nothing filters out everything instead of being ignored.
    // Joining the part numbers makes the order count too.
    for (const auto& [bikes, categories, prices, result] : CASES) {
        QStringList found;
        for (const auto& accessory : catalogue.GetFilteredAccessories(bikes, categories, prices))
            found.append(accessory->PartNumber);
        EXPECT_EQ(found.join(' '), result);
    }
    EXPECT_EQ(catalogue.GetCategories().Get("comfort").PartNumbers, (QStringList{"seat", "bag", "grips"}));
    EXPECT_EQ(Vector2(catalogue.MinPrice(), catalogue.MaxPrice()), Vector2(90, 700));
}

TEST_F(Catalogue, RepeatedCategoryLeavesNothingAndTheRetryRaisesTheIndicator) {
    auto& catalogue = The<AccessoryCatalogueProxy>();
    Change(CATALOGUE, "/categories/1/iconType", "luggage");
    ASSERT_FALSE(Await(LOADED, [&] { catalogue.LoadData("en"); }));
    EXPECT_FALSE(catalogue.IsLoaded("en") || catalogue.HasPrices());

    Publish(CATALOGUE, Original(CATALOGUE));
    ASSERT_TRUE(Retry(LOADED));
    // Still raised after the note: a load that succeeds leaves the lowering to others.
    EXPECT_EQ(Indicators, QSet<QString>{"AC"});
    EXPECT_TRUE(catalogue.IsLoaded("en") && catalogue.HasPrices());
}

} // namespace
} // namespace Orvex::Testing
