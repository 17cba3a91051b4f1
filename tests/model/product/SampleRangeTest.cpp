/*
 * Takes the whole sample directory through the model in place of the fixture's small range. For
 * each market the test loads the products, and ExpectUsable() selects each model and then each
 * variant that the mapping accepts. Loads are awaited, while variant changes are checked right
 * after sending.
 */
#include "ProductFixture.h"

#include "model/features/USPFeatureProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/mapping/AssetMappingProxy.h"

namespace Orvex::Testing {
namespace {

using Notes = OrvexBikesNotes;

class SampleProducts : public ProductFixture {
protected:
    void ExpectUsable(const VO::API::BikeCategoryModelVO& aModel) {
        SCOPED_TRACE(aModel.Id.toStdString());
        const auto entry = std::make_shared<BikeProxy::ModelEntry>();
        entry->Name = aModel.Id;
        entry->AssetBundleLoaded = true;
        for (const auto& variant : aModel.Variants)
            entry->ValidVariantIds.append(variant.Id);
        entry->ValidVariantIds = The<AssetMappingProxy>().GetValidVariants(entry->ValidVariantIds);
        // A model without a variant in the mapping is passed over and does not fail the test.
        if (entry->ValidVariantIds.isEmpty())
            return;
        Bikes().SetModels({entry});
        ASSERT_TRUE(Await(Notes::MODEL_CHANGED, [&] { Send(Notes::SELECT_MODEL, entry); }));

        for (const QString& variantId : entry->ValidVariantIds) {
            // Nothing is awaited here, so the command must have finished when the notification
            // returns.
            Send(Notes::SELECT_VARIANT, variantId);
            EXPECT_EQ(Bikes().Bike()->Variant->ID, variantId);
            EXPECT_FALSE(The<AssetMappingProxy>().GetBikePartList(*Bikes().Bike()).isEmpty());
            EXPECT_TRUE(Product().IsModelConfigurable());
            EXPECT_FALSE(Bikes().GetFeatures().empty());
            // The result is not looked at; a camera missing in this lookup would show in the log
            // that is checked at the end.
            The<USPFeatureProxy>().GetFeatures(variantId, Enums::USPFeatureType::Tech);
        }
    }
};

TEST_F(SampleProducts, EveryVariantOfEveryMarketCanBeShownAndConfigured) {
    Sample::SampleHost sample(ORVEX_SAMPLE_DIR);
    // SetUp() has already launched the model on the small range, so it has to be launched again
    // after the switch.
    Use(sample);
    Launch();
    auto& localization = The<LocalizationProxy>();
    for (const auto& region : localization.Regions()) {
        SCOPED_TRACE(region.Locale.toStdString());
        localization.SetMarket(region.Locale);
        ASSERT_TRUE(Await(Notes::PRODUCT_DATA_LOADED, [&] { Product().LoadData(region.Locale); }));
        for (const auto& category : Product().BikeCategories().Values())
            for (const auto& model : category->Bikes)
                ExpectUsable(model);
        // Without this, a market with no products would pass, as the loops above would check
        // nothing.
        EXPECT_FALSE(Product().BikeModels().empty());
    }
    EXPECT_FALSE(Sandbox::HasLogged("No Camera found"));
}

} // namespace
} // namespace Orvex::Testing
