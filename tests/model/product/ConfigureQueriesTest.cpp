/*
 * Checks the answers that the configuration screens read: the menu of categories, the accessories
 * on offer, the shopping list with its count and total, and the colour swatches. The tests change
 * the documents before the model is selected, because the selection loads them, and then query the
 * proxies. Nothing is rendered.
 */
#include "ProductFixture.h"

#include "model/configure/ColorsProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/configure/PricingProxy.h"
#include "model/configure/ShopListModel.h"
#include "platform/media/Pictures.h"

namespace Orvex::Testing {
namespace {

using ConfigureQueries = ProductFixture;
using Bikes::Controller::ShopListModel;

TEST_F(ConfigureQueries, MenuBeginsWithTheColoursOnlyWhenThereIsAChoice) {
    // Leaves tern-plus a single colour while tern keeps red and blue, so the paint entry leads the
    // menu for tern and is missing from the front for tern-plus.
    Change(BIKE, "/variants/2/colours", Json::parse(R"([{"id": "green"}])"));
    SelectTern();
    const auto& configure = The<ConfigureProxy>();
    EXPECT_EQ(configure.GetAccessoryCategoryIDs().front().CategoryName, "Paint");
    EXPECT_EQ(configure.GetAccessoryCategoryItemByID("packs")->CategoryName, "Packs");
    Send(OrvexBikesNotes::SELECT_VARIANT, "tern-plus");
    EXPECT_EQ(configure.GetAccessoryCategoryIDs().front().CatergoryID, "luggage");
}

TEST_F(ConfigureQueries, ListOffersWhatSuitsTheBikeDearestFirst) {
    // Without a bike there is no list at all, so callers have to test the result before they use
    // it.
    EXPECT_FALSE(The<ConfigureProxy>().GetAccessoriesByCategory("luggage"));
    SelectTern();
    EXPECT_EQ(IdsOf(*The<ConfigureProxy>().GetAccessoriesByCategory("luggage")), "case cowl rack roll backrest strap");
    EXPECT_EQ(IdsOf(*The<ConfigureProxy>().GetAccessoriesByCategory("packs")),
              "pack lowseat tinted screen solo tour race");
}

TEST_F(ConfigureQueries, ShopListShowsBundledItemsButNeitherCountsNorPricesThem) {
    EXPECT_EQ(The<PricingProxy>().TotalPriceFormatted(), "");
    SelectTern();
    Send(OrvexBikesNotes::ADD_ITEM, "pack");
    Send(OrvexBikesNotes::ADD_ITEM, "rack");
    // Put on the bike directly, past the rules that would keep it off a red one. The list, the
    // count and the total all have to leave it out.
    Bikes().Bike()->Accessories.Add(Product().GetAccessory("bluecase"));

    const auto& configure = The<ConfigureProxy>();
    EXPECT_EQ(IdsOf(ShopListModel(Bikes().Bike()).GetShoppingList()), "liner strap pack rack");
    EXPECT_EQ(configure.GetAddedCount(), 2);
    // 10,000 for the variant, 450 for the pack and 100 for the rack; the liner and the strap came
    // with the pack.
    EXPECT_EQ(The<PricingProxy>().TotalPriceFormatted(), "€10,550.00");
    EXPECT_TRUE(configure.IsItemCustom("pack"));
    EXPECT_TRUE(configure.IsItemConfiguredAndMissing("liner"));
    // The first two were asked for and the last is not fitted; the liner above is fitted as part
    // of the pack.
    for (const char* id : {"pack", "rack", "roll"})
        EXPECT_FALSE(configure.IsItemConfiguredAndMissing(id)) << id;
}

TEST_F(ConfigureQueries, SwatchIsTheColoursPictureOrNone) {
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Host.Replace("red.png", EncodePng(picture));
    Change(BIKE, "/variants/1/colours/0/swatch", Host.Root() + "red.png");
    SelectTern();

    const auto swatch = The<ColorsProxy>().GetSpriteByID("red");
    // The picture arrives asynchronously, so the application has to be stepped until the request
    // resolves. The colours without a picture are read at once.
    ASSERT_TRUE(StepUntil([&] { return swatch.IsResolved(); }));
    EXPECT_EQ(swatch.Value().size(), picture.size());
    EXPECT_TRUE(The<ColorsProxy>().GetSpriteByID("blue").Value().isNull());
    // The colour is looked up within the variant, and red belongs to tern.
    EXPECT_TRUE(The<ColorsProxy>().GetSpriteByID("red", "tern-plus").Value().isNull());
}

} // namespace
} // namespace Orvex::Testing
