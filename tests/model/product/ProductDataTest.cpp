/*
 * Loads the product documents from a host that the tests can make fail or stall, and checks both
 * what is built from good ones and what remains after bad ones. Good data has to come out in
 * document order, filed once and linked. A failed load has to give one error that can be retried,
 * lower its indicator and leave nothing half built. Answers that arrive after a change of market
 * are dropped. The tests publish altered documents first, then run the load that reads them and
 * wait for its note.
 */
#include "ProductFixture.h"

#include "model/catalogue/AccessoryCatalogueProxy.h"
#include "model/features/CameraTemplates.h"
#include "model/features/USPCameraProxy.h"
#include "model/features/USPFeatureProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "platform/async/Worker.h"
#include "platform/storage/Files.h"

#include <QRegularExpression>

namespace Orvex::Testing {
namespace {

using Bikes::View::Enums::BikeCategory;
using Notes = OrvexBikesNotes;

class ProductLoading : public ProductFixture {
protected:
    bool LoadTern() {
        return Await(Notes::BIKE_MODEL_DATA_LOADED, [&] { Send(Notes::SELECT_MODEL, Bikes().FindModel("Tern")); });
    }

    /// Runs the load that reads the file.
    bool Load(const QString& aFile) {
        // Each document is read by a different load, so the file picks the request and the note to
        // wait for. Those not named here, the bike and its accessories, are read by selecting the
        // model.
        if (aFile == CATEGORIES)
            return Await(Notes::PRODUCT_DATA_LOADED, [&] { Product().LoadData("en"); });
        if (aFile == MAPPING)
            return Await(Notes::ASSET_MAPPING_LOADED, [&] { The<AssetMappingProxy>().LoadData(); });
        // The load of the cameras is awaited by the same note as that of the mapping.
        if (aFile == CAMERAS)
            return Await(Notes::ASSET_MAPPING_LOADED, [&] { The<USPCameraProxy>().LoadData(); });
        if (aFile == CLOSE_UPS)
            return Await(Notes::USP_FEATURE_DATA_LOADED, [&] { The<USPFeatureProxy>().LoadData(); });
        if (aFile != CATALOGUE)
            return LoadTern();
        // Loading the catalogue directly does not raise its indicator. It is raised by hand, so
        // that a test can see a failed load lower it.
        Indicators.insert(AccessoryCatalogueProxy::ACTIVITY);
        return Await(Notes::ACCESSORY_CATALOGUE_DATA_LOADED, [&] { The<AccessoryCatalogueProxy>().LoadData("en"); });
    }
};

/// One JSON pointer for each place that the document's shape has, whatever the positions in its arrays.
std::vector<std::string> PointersOfEachKind(const Json& aDocument) {
    // The key is the pointer without its digits, so /variants/0/id and /variants/1/id share one
    // entry and the later one stays. Flattening yields just the leaves; cutting each pointer back
    // step by step adds the objects and arrays around them, but not the root.
    std::map<QString, std::string> byShape;
    const Json leaves = aDocument.flatten();
    for (const auto& leaf : leaves.items())
        for (Json::json_pointer pointer(leaf.key()); !pointer.empty(); pointer.pop_back())
            byShape[QString::fromStdString(pointer.to_string()).remove(QRegularExpression("\\d"))] =
                pointer.to_string();
    const auto pointers = std::views::values(byShape);
    return {pointers.begin(), pointers.end()};
}

TEST_F(ProductLoading, RangeKeepsDocumentOrderAndOneUnknownCategory) {
    const auto keys = Product().BikeCategories().Keys();
    EXPECT_EQ(std::vector(keys.begin(), keys.end()),
              (std::vector{BikeCategory::Touring, BikeCategory::None, BikeCategory::Adventure}));
    EXPECT_EQ(Product().BikeCategories().Get(BikeCategory::None)->Id, "TRIAL");
    EXPECT_EQ(Product().GetCategoryByID("TOURING")->Name, "Touring");
    // The IDs are compared with their case, so this finds nothing although TOURING exists.
    EXPECT_TRUE(Product().GetBikesByCategory("touring").empty());

    const auto models = Product().GetBikesByCategory("TOURING");
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Name, "Tern");
    EXPECT_EQ(models[0].AppCarouselImageUrl, "small.jpg");
    EXPECT_EQ(models[0].AppThumbnailImageUrl, "large.png");
}

TEST_F(ProductLoading, ModelHasItsMappedVariantsWithColoursAndFeatures) {
    SelectTern();
    EXPECT_EQ(IdsOf(Product().GetVariants()->Values()), "tern tern-plus");
    EXPECT_EQ(IdsOf(Product().GetColoursByModel()), "red blue green blue");
    // The model does not offer tern-old, yet its colours are filed and can be asked for by name.
    // Colours belong to a variant, which is why blue appears twice in the line above.
    EXPECT_EQ(IdsOf(*Product().GetColoursByVariant("tern-old")), "beige");
    EXPECT_EQ(Product().GetColor("blue", "tern")->Price, 1250.5f);
    EXPECT_EQ(Product().GetColor("blue", "unknown"), nullptr);

    const auto features = Bikes().GetFeatures();
    const auto plusFeatures = Bikes().GetFeatures("tern-plus");
    ASSERT_EQ(features.size(), 2u);
    ASSERT_EQ(plusFeatures.size(), 1u);
    // A feature either names a camera template, as here, or brings a pose of its own, as the one
    // of tern-plus does. The computed position and yaw are compared with a tolerance.
    EXPECT_EQ(features[0].Camera, CameraTemplates::Get("Headlamp"));
    EXPECT_LT(glm::distance(plusFeatures[0].Camera->Position(), Vector3(1, 2, 3)), 1e-4f);
    EXPECT_NEAR(plusFeatures[0].Camera->Yaw(), 200, 1e-2f);
    EXPECT_EQ(plusFeatures[0].Camera->FieldOfView(), 25);
}

TEST_F(ProductLoading, AccessoriesAreFiledOnceAndLinkedIntoKits) {
    Change(PLUS_ACCESSORIES, "/categories", Json::array());
    SelectTern();
    EXPECT_EQ(Product().GetAccessories()->size(), 16u);
    EXPECT_EQ(Product().GetAccessories("Tern", "tern-plus"), nullptr);
    EXPECT_EQ(Product().GetAccessory("rack")->Name, "Rack");
    // The requirement on the unknown item is kept as an ID, but only accessories that exist are
    // linked. The links run both ways: tour lists the strap as a child, and the strap lists tour
    // as a dependant.
    EXPECT_EQ(Product().GetAccessory("case")->RequiredAccessories, (QStringList{"rack", "gone"}));
    EXPECT_EQ(IdsOf(Product().GetAccessory("tour")->Accessories), "rack screen strap");
    EXPECT_EQ(IdsOf(Product().GetAccessory("strap")->Dependants), "race pack tour");
    EXPECT_TRUE(Product().GetAccessory("pack")->IsCustomized);
    EXPECT_FALSE(Product().GetAccessory("race")->IsCustomized);
}

TEST_F(ProductLoading, NewRangeDropsTheModelsButABikeKeepsItsAccessoriesAlive) {
    SelectTern();
    Send(Notes::ADD_ITEM, "rack");
    auto bike = Bikes().Bike();
    // A weak pointer, so that the test does not keep the accessory alive itself. The bike carries
    // just the rack, yet the case has to live as long as the bike does and go with it; a cycle of
    // shared pointers between kits and children would make the last check fail.
    const std::weak_ptr kit = Product().GetAccessory("case");

    Publish(CATEGORIES, Original(CATEGORIES));
    ASSERT_TRUE(Load(CATEGORIES));
    EXPECT_TRUE(Sent.contains(Notes::CLEAR_BIKE_INSTANCE));
    EXPECT_TRUE(!Bikes().Bike() && Bikes().Models().empty() && Product().BikeModels().empty());
    EXPECT_FALSE(kit.expired());
    bike.reset();
    EXPECT_TRUE(kit.expired());
}

TEST_F(ProductLoading, BadRangeLeavesTheOldOne) {
    SelectTern();
    // An ID of the wrong type, a missing list and an unrelated list. The old range and the bike
    // may be dropped only once the new range has been read in full.
    for (const Json& range : {Json{{"categories", {{{"id", 4}}}}}, Json::object(), Json{{"range", Json::array()}}}) {
        Publish(CATEGORIES, range);
        ASSERT_FALSE(Load(CATEGORIES)) << range;
        EXPECT_EQ(Product().BikeCategories().size(), 3u);
        EXPECT_TRUE(Bikes().Bike());
    }
}

TEST_F(ProductLoading, BadAccessoriesGiveOneDialogAndTheRetryDoublesNothing) {
    Change(ACCESSORIES, "/categories/1/accessories/2/price", "dear");
    Publish(PLUS_ACCESSORIES, "not a document");
    // The faulty document comes after the load has failed, and is cached as it passes.
    Host.Stall("/tern/accessories");
    ASSERT_FALSE(LoadTern());
    Publish(PLUS_ACCESSORIES, Original(ACCESSORIES));
    Host.ClearFaults();
    // The late document has to be stored before the next line replaces the stored file, or it
    // would overwrite the good copy and the retry would read the bad price again.
    ASSERT_TRUE(StepUntil([] { return !BackgroundWork::IsAnyPending(); }));
    ASSERT_TRUE(WriteFile(Content.filePath(ACCESSORIES), WriteJson(Original(ACCESSORIES))));
    EXPECT_TRUE(Indicators.empty());
    EXPECT_TRUE(Product().BikeModels().empty());

    ASSERT_TRUE(Retry(Notes::BIKE_MODEL_DATA_LOADED));
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Sent.count(Notes::BIKE_MODEL_DATA_LOADED), 1);
    // Anything left over from the failed attempt would show up here as doubled colours, features
    // or categories.
    EXPECT_EQ(IdsOf(*Product().GetColoursByVariant()), "red blue");
    EXPECT_EQ(Bikes().GetFeatures().size(), 2u);
    EXPECT_EQ(Product().GetAccessoryCategoryIDs()->size(), 2u);
}

TEST_F(ProductLoading, UnusableBikeDocumentIsAnErrorInData) {
    // Values of the right type that still cannot be used: the ID of another model, no variants,
    // and an index of 40000.
    for (const auto& [pointer, value] : {std::pair("/id", Json("Lark")), std::pair("/variants", Json::array()),
                                         std::pair("/appUsps/0/index", Json(40000))}) {
        Change(BIKE, pointer, value);
        ASSERT_FALSE(LoadTern()) << pointer;
        EXPECT_EQ(Errors.back().Exception->Message(), "Error in data");
    }
}

TEST_F(ProductLoading, WrongKindOfValueAnywhereGivesADialogAndLowersTheIndicator) {
    for (const char* file : {CATEGORIES, BIKE, ACCESSORIES, CATALOGUE, CAMERAS, CLOSE_UPS, MAPPING}) {
        const Json document = Original(file);
        for (const std::string& pointer : PointersOfEachKind(document)) {
            SCOPED_TRACE(file + pointer);
            Errors.clear();
            // Objects become arrays and everything else becomes an object, so the type is wrong at
            // each place; a price, for example, turns into {}.
            Change(file, pointer, document[Json::json_pointer(pointer)].is_object() ? Json::array() : Json::object());
            ASSERT_FALSE(Load(file));
            ASSERT_EQ(Errors.size(), 1u);
            ASSERT_TRUE(Errors[0].RetryCallback);
            ASSERT_TRUE(Indicators.empty());
        }
        // Restores the file before the next one is tried, since some loads read several of these
        // documents and would otherwise fail for the wrong reason.
        Publish(file, document);
    }
}

TEST_F(ProductLoading, DocumentThatCannotBeReadDoesNotCountAsLoaded) {
    Facade& facade = Product().GetFacade();
    // Newly registered proxies hold no data yet, so the checks below can only be answered from the
    // failed loads.
    const auto* mapping = facade.RegisterProxy<AssetMappingProxy>();
    const auto* cameras = facade.RegisterProxy<USPCameraProxy>();
    const auto* closeUps = facade.RegisterProxy<USPFeatureProxy>();
    Change(MAPPING, "/prefabs/3/lineup", "yes");
    Change(CAMERAS, "/usps/0/fov", nullptr);
    Change(CLOSE_UPS, "/featureCopy/1/key", 1);
    EXPECT_FALSE(Load(MAPPING) || Load(CAMERAS) || Load(CLOSE_UPS));
    EXPECT_FALSE(mapping->Loaded() || cameras->Loaded() || closeUps->Loaded());
    EXPECT_FALSE(mapping->HasAssetMapOfVariant("twin"));
}

TEST_F(ProductLoading, AnswersForAMarketThatWasLeftAreDropped) {
    Publish(CATEGORIES, Original(CATEGORIES));
    Host.Stall("/accessories");
    Send(Notes::SELECT_MODEL, Bikes().FindModel("Tern"));
    // Both variants' requests must be waiting at the host, so that the market changes in the
    // middle of a load.
    ASSERT_TRUE(StepUntil([&] { return Host.CountRequests("/accessories") == 2; }));
    Product().LoadData("en");
    Indicators.insert(AccessoryCatalogueProxy::ACTIVITY);
    The<AccessoryCatalogueProxy>().LoadData("en");
    ASSERT_EQ(Indicators.size(), 3);

    // The market has to change before the host answers again, or the answers could still count.
    // They must lower all three indicators but send no note, report no error and store nothing.
    The<LocalizationProxy>().SetMarket("de-DE");
    Host.ClearFaults();
    ASSERT_TRUE(StepUntil([&] { return Indicators.empty(); }));
    EXPECT_TRUE(Sent.empty() && Errors.empty());
    EXPECT_TRUE(Product().BikeModels().empty());
    EXPECT_FALSE(The<AccessoryCatalogueProxy>().IsLoaded("en"));
}

TEST_F(ProductLoading, IdCannotChangeTheAddress) {
    Host.Replace("/bikes/", "{}");
    // The ID contains characters that would begin a query or a fragment, and a placeholder. All of
    // it has to arrive as part of the path, with the query unchanged. Whether the load succeeds is
    // not checked.
    Await(Notes::BIKE_MODEL_DATA_LOADED, [&] { Product().LoadBikeData("a?b#{variantId}", {"tern"}); });
    EXPECT_TRUE(Host.Requests().back().Path.endsWith("/en/bikes/a?b#{variantId}"));
    EXPECT_EQ(Host.Requests().back().Query, "status=appLive");
}

} // namespace
} // namespace Orvex::Testing
