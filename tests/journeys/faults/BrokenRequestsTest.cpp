#include "tests/journeys/support/ConfiguratorJourney.h"

#include "model/product/ProductDataProxy.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::Model::Proxies;
using namespace std::chrono_literals;
using Core::Model::VO::NotificationVO;

/// A request that the application makes on its way from the start to a downloaded bike.
struct Request {
    const char* Name;
    /// Part of the path of every request of this kind, and of no request that comes before it.
    const char* Path;
    /// Whether the application carries something to stand in: a copy of the document, or a picture of that kind.
    bool HasStandIn;
};

void PrintTo(const Request& aRequest, std::ostream* aStream) {
    *aStream << aRequest.Name;
}

const Request REQUESTS[]{
    {"Markets", "/regions", false},         {"Texts", "/app-content", false},
    {"Categories", "/en-GB/bikes", false},  {"Media", "/media/", true},
    {"Manifest", "/assets/", true},         {"Dependencies", "dependencies.json", false},
    {"Onboarding", "/onboarding/", true},   {"Mapping", "/prefabs/", true},
    {"FeatureCameras", "/usps/", true},     {"Features", "/features/", true},
    {"Notices", "/sunset/", true},          {"Pictures", "/Images/", true},
    {"Bundle", "Morvane-2019.glb", false},  {"BikeDocument", "/bikes/Morvane-2019", false},
    {"Accessories", "/accessories", false},
};

/// The requests that follow a tap in the bike grid.
bool IsOnTheWayToTheBike(const Request& aRequest) {
    return QString(aRequest.Path).contains("Morvane-2019") || QString(aRequest.Path) == "/accessories";
}

enum class Breakdown { Refused, ServerError, CutShort, Garbage };

const Breakdown BREAKDOWNS[]{Breakdown::Refused, Breakdown::ServerError, Breakdown::CutShort, Breakdown::Garbage};

/// Neither JSON nor a picture nor a bundle.
constexpr char GARBAGE[] = "\xef\xbb\xbf<!-- busy -->\x01\x02{\"regions\":";

using Case = std::tuple<Request, Breakdown>;

const char* NameOf(Breakdown aBreakdown) {
    constexpr const char* NAMES[]{"Refused", "ServerError", "CutShort", "Garbage"};
    return NAMES[int(aBreakdown)];
}

void PrintTo(Breakdown aBreakdown, std::ostream* aStream) {
    *aStream << NameOf(aBreakdown);
}

std::string CaseName(const testing::TestParamInfo<Case>& aCase) {
    return std::string(std::get<0>(aCase.param).Name) + NameOf(std::get<1>(aCase.param));
}

/// Each request on the way to a bike breaks down in each way in turn. The user meets a dialog that says what is
/// wrong, or the copy on the device carries on; after the dialog's answer the application goes on from where it
/// was, and a bike saved before is still there.
class BrokenRequest : public ConfiguratorJourney, public testing::WithParamInterface<Case> {
protected:
    static constexpr char MODEL[] = "Morvane-2019";

    const Request& Broken() const { return std::get<0>(GetParam()); }

    void Break() {
        const QString path = Broken().Path;
        switch (std::get<1>(GetParam())) {
        case Breakdown::Refused:
            return Host.Refuse(path);
        case Breakdown::ServerError:
            return Host.Fail(path, 500);
        case Breakdown::CutShort:
            return Host.ComeShort(path);
        case Breakdown::Garbage:
            return Host.Replace(path, GARBAGE);
        }
    }

    bool IsHome() const {
        return State() == ApplicationState::RangeMenu && !IsBusy() && !Dialog() && FindShown("RANGE");
    }

    bool IsShowingTheBike() const {
        const auto bike = Get<BikeProxy>().Bike();
        return bike && bike->Model == MODEL && State() == ApplicationState::Explore && !IsBusy() && !Dialog();
    }

    /// Answers every dialog as a user would, with the host mended after the first, until the application has
    /// arrived and no late dialog follows. The dialogs that were shown, in order.
    std::vector<NotificationVO> GetThrough(const std::function<bool()>& aHasArrived) {
        std::vector<NotificationVO> dialogs;
        for (;;) {
            WaitFor("a dialog or the way on", [&] { return Dialog() || aHasArrived(); });
            if (!Dialog() && !StepUntil([this] { return Dialog().has_value(); }, 3))
                return dialogs;
            dialogs.push_back(*Dialog());
            ExpectClear(dialogs.back());
            if (dialogs.size() == 1) {
                Advance(0.5f);
                Screenshot(QString("faults/") + testing::UnitTest::GetInstance()->current_test_info()->name());
            }
            if (dialogs.size() > 3)
                throw std::runtime_error("The dialogs do not end");
            Host.ClearFaults();
            Answer(true);
        }
    }

    static void ExpectClear(const NotificationVO& aDialog) {
        for (const QString& text : {aDialog.Title, aDialog.Body, aDialog.YesText}) {
            EXPECT_GT(text.size(), 1) << "A dialog without its texts";
            EXPECT_FALSE(text.startsWith("APP_") || text.contains("N/A")) << text.toStdString();
        }
    }

    /// By taps from the home menu.
    std::vector<NotificationVO> OpenTheBike() {
        Tap("RANGE");
        if (Dialog())
            Tap("NotificationsPanel > No");
        Tap("CATEGORY-" + CategoryOf(MODEL));
        Tap("SELECT-" + QString(MODEL));
        return GetThrough([this] { return IsShowingTheBike(); });
    }

    static bool OffersRetry(const std::vector<NotificationVO>& aDialogs) {
        return std::ranges::any_of(aDialogs, [](const NotificationVO& aDialog) {
            return aDialog.showNoText && aDialog.YesText.toUpper() == "RETRY";
        });
    }
};

TEST_P(BrokenRequest, OnAFirstStartADialogOffersARetryUnlessSomethingCarriedStandsIn) {
    SkipOnBoarding();
    if (IsOnTheWayToTheBike(Broken())) {
        ReachHome();
        Break();
    } else {
        Break();
        Launch();
    }
    std::vector<NotificationVO> dialogs = GetThrough([this] { return IsHome(); });
    EXPECT_THAT(Get<BikeProxy>().Models(), testing::Not(testing::IsEmpty()));
    const std::vector<NotificationVO> later = OpenTheBike();
    dialogs.insert(dialogs.end(), later.begin(), later.end());

    if (Broken().HasStandIn)
        EXPECT_FALSE(OffersRetry(dialogs)) << "What the application carries serves";
    else
        EXPECT_TRUE(OffersRetry(dialogs)) << "Nothing on the device can stand in";
}

TEST_P(BrokenRequest, WithCopiesOnTheDeviceTheSavedBikeComesBackWithoutARetry) {
    ReachHome();
    OpenTheBike();
    const auto accessory = Get<ProductData::ProductDataProxy>().GetAccessories()->Values().front();
    Send(OrvexBikesNotes::ADD_ITEM, accessory->ID);
    if (Dialog())
        Answer(true);
    const QStringList saved = Get<BikeProxy>().Bike()->Accessories.IDs();
    ASSERT_FALSE(saved.isEmpty());
    Quit();
    AgeCaches(48h);

    Break();
    Launch();
    std::vector<NotificationVO> dialogs = GetThrough([this] { return IsHome(); });
    const std::vector<NotificationVO> later = OpenTheBike();
    dialogs.insert(dialogs.end(), later.begin(), later.end());
    EXPECT_FALSE(OffersRetry(dialogs));
    EXPECT_EQ(Get<BikeProxy>().Bike()->Accessories.IDs(), saved);
    EXPECT_TRUE(Get<BikeProxy>().IsMyBike());
}

INSTANTIATE_TEST_SUITE_P(OnTheWayToABike, BrokenRequest,
                         testing::Combine(testing::ValuesIn(REQUESTS), testing::ValuesIn(BREAKDOWNS)), CaseName);

} // namespace
} // namespace Orvex::Testing
