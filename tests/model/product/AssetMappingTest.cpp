/*
 * Checks what the asset mapping makes of the bundles it describes: which variants of a list are
 * valid, and which parts a bike shows for its colour and accessories. The part lists are asked for
 * bikes built by hand, so the rules for fitting accessories play no role in them.
 */
#include "ProductFixture.h"

#include "model/mapping/AssetMappingProxy.h"

namespace Orvex::Testing {
namespace {

using AssetMapping = ProductFixture;

TEST_F(AssetMapping, ValidVariantsAreThoseOfTheNewestBundle) {
    auto& mapping = The<AssetMappingProxy>();
    EXPECT_EQ(mapping.GetValidVariants({"tern-old", "unmapped", "tern-plus", "tern"}),
              (QStringList{"tern-plus", "tern"}));
    EXPECT_EQ(mapping.GetValidVariants({"twin", "tern"}), QStringList{"twin"}) << "the first wins a tie";
    EXPECT_TRUE(mapping.GetValidVariants({"unmapped", ""}).empty());

    // A year that is no number passes the load and only throws once the variants of that bundle
    // are asked for.
    Change(MAPPING, "/prefabs/2/years/0", "soon");
    ASSERT_TRUE(Await(OrvexBikesNotes::ASSET_MAPPING_LOADED, [&] { mapping.LoadData(); }));
    EXPECT_THROW(mapping.GetValidVariants({"twin"}), std::runtime_error);
}

TEST_F(AssetMapping, PartListFollowsColourAndOrderOfFitting) {
    const struct {
        const char* Colour;
        QStringList Accessories;
        QString Parts;
    } CASES[] = {
        {"red", {}, "Frame Visor BodyRed"},
        {"red", {"case", "cowl", "strap"}, "Frame Visor BodyRed LidRed Case"},
        {"blue", {"case"}, "Frame Visor Case"},
        {"blue", {"rack", "screen"}, "Frame Screen"},
        {"blue", {"screen", "rack"}, "Frame Screen Rack"},
    };
    SelectTern();
    for (const auto& [colour, accessories, parts] : CASES) {
        // Without the kit rules the case can be fitted without its rack, and the order is free:
        // rack before screen hides the rack, screen before rack shows both.
        VO::BikeVO bike(Product().GetVariant("tern"), Product().GetColor(colour, "tern"));
        for (const QString& id : accessories)
            bike.Accessories.Add(Product().GetAccessory(id));
        EXPECT_EQ(The<AssetMappingProxy>().GetBikePartList(bike).join(' '), parts);
    }
}

} // namespace
} // namespace Orvex::Testing
