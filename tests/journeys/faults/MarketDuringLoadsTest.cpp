#include "tests/journeys/older/OlderJourney.h"

#include "model/localization/LanguageUtilities.h"
#include "model/localization/LocalizationProxy.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::Model::Proxies;

class MarketDuringLoads;

/// A moment at which the user may change the market: a request that the host holds back, and what leads to it.
struct Moment {
    const char* Name;
    const char* Held;
    void (MarketDuringLoads::*Begin)();
};

void PrintTo(const Moment& aMoment, std::ostream* aStream) {
    *aStream << aMoment.Name;
}

class MarketDuringLoads : public OlderJourney, public testing::WithParamInterface<Moment> {
public:
    void Start() { Launch(); }

    void OpenRange() {
        ReachHome();
        Tap("RANGE");
    }

    void OpenCategory() {
        OpenRange();
        Tap("CATEGORY-" + CategoryOf(BikeProxy::DEFAULT_MODEL));
    }

    void SelectBike() {
        OpenCategory();
        Tap("SELECT-" + QString(BikeProxy::DEFAULT_MODEL));
    }

    /// Adding the older screens lets the host mend itself, so it is told again.
    void OpenOlderCategories() {
        Begin(ScreenOrientation::Portrait);
        Host.Stall(GetParam().Held);
        Send(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::Categories);
    }

    void SelectDownloadedBike() {
        ReachHome();
        ASSERT_TRUE(Download(BikeProxy::DEFAULT_MODEL).IsResolved());
        Send(OrvexBikesNotes::SELECT_MODEL, Get<BikeProxy>().FindModel(BikeProxy::DEFAULT_MODEL));
    }
};

const Moment MOMENTS[]{
    {"StartupTexts", "/app-content", &MarketDuringLoads::Start},
    {"StartupRange", "/en-GB/bikes", &MarketDuringLoads::Start},
    {"CategoryPictures", "cat_", &MarketDuringLoads::OpenRange},
    {"BikeThumbnails", "thumbnail.jpg", &MarketDuringLoads::OpenCategory},
    {"Download", "Morvane-2019.glb", &MarketDuringLoads::SelectBike},
    {"BikeDocument", "/bikes/Morvane-2019", &MarketDuringLoads::SelectDownloadedBike},
    {"OlderCategoryThumbnails", "thumbnail.jpg", &MarketDuringLoads::OpenOlderCategories},
};

/// The change takes the user back to the home menu in the new market's words, with the range on offer.
TEST_P(MarketDuringLoads, TheNewMarketTakesOverCleanly) {
    SkipOnBoarding();
    Host.Stall(GetParam().Held);
    (this->*GetParam().Begin)();
    WaitFor("the held request", [this] { return Host.CountRequests(GetParam().Held) > 0; });

    const auto& announcements = Listen(OrvexBikesNotes::BIKE_DATA_LOADED);
    Get<LocalizationProxy>().SetMarket("de-DE");
    StepFrames(5);
    Host.ClearFaults();
    WaitFor("the German range", [&] { return !announcements.empty(); });
    WaitFor(ApplicationState::RangeMenu);
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(Bikes::Model::LanguageUtilities::GetText("APP_NOTIFICATIONS_YES"), "Ja");
    WaitFor("the home menu", [] { return FindShown("RANGE"); });
    OpenBike();
}

INSTANTIATE_TEST_SUITE_P(EveryLoad, MarketDuringLoads, testing::ValuesIn(MOMENTS),
                         [](const auto& aMoment) { return std::string(aMoment.param.Name); });

/// The download wins the race with the new range: the bike is kept, but the grid that asked for it no longer opens it.
TEST_F(MarketDuringLoads, ADownloadThatEndsBeforeTheNewRangeOpensNothing) {
    SkipOnBoarding();
    Host.Stall("Morvane-2019.glb");
    SelectBike();
    WaitFor("the held download", [this] { return Host.CountRequests("Morvane-2019.glb") > 0; });

    const auto& downloads = Listen(OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED);
    Get<LocalizationProxy>().SetMarket("de-DE");
    Host.ClearFaults();
    Host.Stall("/de-DE/bikes");
    WaitFor("the download", [&] { return !downloads.empty(); });
    StepFrames(5);
    Host.ClearFaults();
    WaitFor(ApplicationState::RangeMenu);
    StepFrames(5);
    EXPECT_EQ(State(), ApplicationState::RangeMenu);
    EXPECT_TRUE(Get<BikeProxy>().FindModel(BikeProxy::DEFAULT_MODEL)->AssetBundleLoaded);
}

} // namespace
} // namespace Orvex::Testing
