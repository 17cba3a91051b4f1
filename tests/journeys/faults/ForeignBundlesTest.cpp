#include "tests/journeys/support/ConfiguratorJourney.h"
#include "tests/platform/TestGlb.h"
#include "tests/support/OwnBundles.h"

#include "core/loading/AssetBundlesProxy.h"
#include "showroom/model/ModelControllerMediator.h"

namespace Orvex::Testing {
namespace {

using Bikes::Model::Proxies::BikeProxy;
using Bikes::View::Mediators::ModelControllerMediator;
using Core::Model::Proxies::Loading::AssetBundlesProxy;
using Json = TestGlb::Json;

constexpr char MODEL[] = "Quessar";

/// A bundle that the mapping fits: a few of the model's parts, as plain squares.
TestGlb SoundBundle() {
    TestGlb bundle(MODEL);
    for (const char* part : {"Chassis", "Seat", "Exhaust"})
        bundle.AddSquare(part, TestGlb::Unlit(0.8f, 0.3f, 0.1f), Vector3(0, 1, 0));
    return bundle;
}

void RenameParts(TestGlb& aBundle) {
    for (Json& node : aBundle.Document["nodes"])
        node["name"] = "mesh_" + node["name"].get<std::string>();
}

/// What someone else's bundle gets wrong.
struct Fault {
    const char* Name;
    std::function<void(TestGlb&)> Make;
};

void PrintTo(const Fault& aFault, std::ostream* aStream) {
    *aStream << aFault.Name;
}

const Fault FAULTS[]{
    {"ATriangleOutOfRange",
     [](TestGlb& aBundle) {
         aBundle.SetTriangles(0, {0, 1, 99});
     }},
    {"NoScene", [](TestGlb& aBundle) { aBundle.Document.erase("scenes"); }},
    {"ASceneWithoutNodes", [](TestGlb& aBundle) { aBundle.Document["scenes"][0]["nodes"] = Json::array(); }},
    {"PartsOfOtherNames", RenameParts},
};

/// Opening a bundle that the configurator cannot show ends in a dialog that offers a retry.
class UnusableBundle : public ConfiguratorJourney {
protected:
    void OpenTheModel() {
        SkipOnBoarding();
        ReachHome();
        Tap("RANGE");
        Tap("CATEGORY-" + CategoryOf(MODEL));
        Tap("DOWNLOAD-" + QString(MODEL));
    }

    QString StoredFile() { return Get<AssetBundlesProxy>().GetAssetFileByAssetBundleName(MODEL)->StoredFilePath; }

    void ExpectARetry() {
        const auto dialog = WaitForDialog();
        EXPECT_TRUE(dialog.showNoText);
        EXPECT_EQ(dialog.YesText.toUpper(), "RETRY");
    }
};

// The bike is left before its model is there. The dialog comes up in the range, its retry fetches the bundle again, and
// once the host serves a sound one the bike opens as any other.
TEST_F(UnusableBundle, RefusedOutOfSightIsReportedInTheRangeAndOpensOnceMended) {
    OwnBundles bundles(Host);
    TestGlb foreign = SoundBundle();
    RenameParts(foreign);
    bundles.Serve(MODEL, foreign.Bytes());
    OpenTheModel();
    WaitFor("the showroom", [] { return State() == ApplicationState::Explore; });
    PressKey(Qt::Key_Escape);

    ExpectARetry();
    EXPECT_EQ(State(), ApplicationState::RangeSelect);
    Answer(true);
    ExpectARetry();
    EXPECT_EQ(Host.CountRequests("Linux/Quessar.glb"), 2) << "A retry fetches the bundle again";
    Answer(false);

    bundles.Mend(MODEL, SoundBundle().Bytes());
    const auto& announced = Listen(OrvexBikesNotes::PREFAB_READY);
    Tap("DOWNLOAD-" + QString(MODEL));
    WaitFor(ApplicationState::Explore);
    EXPECT_FALSE(Dialog());
    ASSERT_EQ(announced.size(), 1);
    EXPECT_TRUE(announced.front().Body(OrvexBikesNotes::PREFAB_READY));
}

/// A bundle that the configurator cannot show: each attempt to show it ends in a dialog that offers a retry, the file
/// does not stay, and the card offers the download again. Once the host serves a sound bundle, the next tap shows it.
class ForeignBundle : public UnusableBundle, public testing::WithParamInterface<Fault> {};

// The bundle is not at fault, so neither is it deleted nor fetched again.
TEST_F(UnusableBundle, OfAVariantWhoseMappingNamesNoPartsIsReportedAndKept) {
    EditDocument("prefabs", [](Orvex::Json& aMapping) {
        for (Orvex::Json& entry : aMapping["prefabs"])
            if (entry["assetbundle"] == MODEL)
                for (Orvex::Json& part : entry["configurableParts"])
                    part["default"] = false;
    });
    OpenTheModel();

    ExpectARetry();
    Answer(true);
    ExpectARetry();
    EXPECT_EQ(Host.CountRequests("Linux/Quessar.glb"), 1) << "A retry opens the stored file";
    Answer(false);
    EXPECT_TRUE(QFile::exists(StoredFile()));
    EXPECT_TRUE(Get<BikeProxy>().FindModel(MODEL)->AssetBundleLoaded);
}

TEST_P(ForeignBundle, IsReportedWithARetryAndLeavesTheDownloadOnOffer) {
    OwnBundles bundles(Host);
    TestGlb foreign = SoundBundle();
    GetParam().Make(foreign);
    bundles.Serve(MODEL, foreign.Bytes());
    OpenTheModel();
    const QString stored = StoredFile();

    ExpectARetry();
    Advance(0.5f);
    Screenshot(QString("faults/foreign-bundle-") + GetParam().Name);
    Answer(true);
    ExpectARetry();
    EXPECT_EQ(Host.CountRequests("Linux/Quessar.glb"), 2) << "A retry fetches the bundle again";
    Answer(false);
    EXPECT_FALSE(QFile::exists(stored));
    EXPECT_FALSE(Get<BikeProxy>().FindModel(MODEL)->AssetBundleLoaded);

    Tap("BackButton");
    WaitUntilShown("DOWNLOAD-" + QString(MODEL));
    EXPECT_FALSE(FindShown("REMOVE-" + QString(MODEL)));
    bundles.Mend(MODEL, SoundBundle().Bytes());
    const auto& announced = Listen(OrvexBikesNotes::PREFAB_READY);
    Tap("DOWNLOAD-" + QString(MODEL));
    WaitFor(ApplicationState::Explore);
    EXPECT_FALSE(Dialog());
    const Node3D* bike = Bikes::ApplicationFacade::GetInstance()
                             .RetrieveMediator<ModelControllerMediator>()
                             ->ModelController()
                             ->BikeInstance();
    ASSERT_TRUE(bike);
    ASSERT_EQ(announced.size(), 1) << "Opened again, the bike takes the way of any other";
    EXPECT_EQ(announced.front().Body(OrvexBikesNotes::PREFAB_READY), bike);
    EXPECT_TRUE(bike->Find<Node3D>("Chassis")->IsActive());
    EXPECT_TRUE(QFile::exists(stored));
}

INSTANTIATE_TEST_SUITE_P(OfAnotherMaker, ForeignBundle, testing::ValuesIn(FAULTS),
                         [](const testing::TestParamInfo<Fault>& aFault) { return aFault.param.Name; });

} // namespace
} // namespace Orvex::Testing
