/*
 * Takes one simulated device and market through the configurator in a single long test, tapping by
 * element name and saving a numbered picture at each stop. The stages share no data but the
 * running application: each starts on the screen where the one before it ended, so they cannot be
 * reordered or run alone. Up to the catalogue they begin and end on the home menu; the download
 * then leads to the showroom, where the next ones stay until the dialogs go back. Faults set on
 * the sample host freeze short-lived moments, such as a half-filled download ring, long enough to
 * be pictured.
 */
#include "tests/journeys/configure/ConfigureJourney.h"

#include "model/localization/LocalizationProxy.h"
#include "model/media/MediaProxy.h"
#include "platform/async/Worker.h"
#include "platform/device/Screen.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/TextElement.h"
#include "screens/configure/catalogue/AccessoryCatalogueView.h"

namespace Orvex::Testing {
namespace {

using Bikes::Model::Proxies::LocalizationProxy;

// One run of the tour. Name() serves both as the picture folder and as the test's name, so device
// and language together must be unique: "en-GB" and "en-US" on the same device would collide.
struct Visitor {
    const char* Device;
    /// Upright; turned, the showroom and what opens over it lie on their side.
    QSize Size;
    const char* Market;

    /// Such as "tall-phone-de".
    QString Name() const { return QString("%1-%2").arg(Device, QString(Market).left(2)); }
};

// GoogleTest finds this by the type of its argument and uses it to describe the parameter, so it
// has to stay in the namespace of Visitor.
void PrintTo(const Visitor& aVisitor, std::ostream* aStream) {
    *aStream << aVisitor.Device << " in " << aVisitor.Market;
}

/// Every screen and overlay of the configurator, by the pointer alone, as a new user on one device in one language
/// meets them. Its pictures are what a machine without a display gets to see.
class Tour : public ConfigureJourney, public testing::WithParamInterface<Visitor> {
protected:
    // The environment belongs to the whole process, so the destructor takes the clip away again
    // before another test can meet it.
    Tour() { qputenv("ORVEX_CAMERA", ORVEX_SAMPLE_DIR "/ar/clip.mp4"); }
    ~Tour() override { qunsetenv("ORVEX_CAMERA"); }

    /// Lets every fade end first.
    void Picture(const QString& aName) {
        Advance(1.6f);
        Snap(aName);
    }

    /// Saves the picture as it is now. Nothing on view may be cut short or stand in for a missing text.
    void Snap(const QString& aName) {
        // The count is padded to two digits so that the files sort in the order of the visit: the
        // fourth picture becomes "tall-phone-de/04-home".
        Screenshot(QString("%1/%2-%3").arg(GetParam().Name()).arg(++_Count, 2, 10, QChar('0')).arg(aName));
        // These are expectations, not assertions: one bad text is reported and the tour goes on to
        // the others and to the next screens.
        for (const TextElement* text : Scene::FindAllOfType<TextElement>())
            if (IsOnView(text) && !text->Text().isEmpty()) {
                EXPECT_FALSE(text->property("truncated").toBool())
                    << aName.toStdString() << ": " << text->Text().toStdString();
                EXPECT_FALSE(text->Text() == "N/A" || text->Text().startsWith("APP_"))
                    << aName.toStdString() << ": " << text->Name().toStdString();
            }
    }

    void Start();
    void Settings();
    void Stories();
    void Videos();
    void Catalogue();
    void Download();
    void Showroom();
    void Configuration();
    void AugmentedReality();
    void Dialogs();

private:
    // Runs on through all stages, so a picture added early shifts the numbers of those after it.
    int _Count = 0;
};

void Tour::Start() {
    // Holds back the media so that the loading panel is still up when its picture is taken;
    // ClearFaults below lets the loading finish.
    Host.Stall("/media/");
    LaunchWithSplash();
    {
        // Keeps the stepped clock from running ahead of the videos for as long as this block
        // lasts.
        const BackgroundWork videoPlaysInRealTime;
        WaitFor("the splash", [] { return FindShown("SplashVideo") != nullptr; });
        const double middle = Time::Now() + 1.5;
        WaitFor("the middle of the splash", [&] { return Time::Now() >= middle; });
        // Snap and not Picture, whose 1.6 seconds of waiting would move on from the moment just
        // waited for.
        Snap("splash");
        WaitUntilShown("LoadingPanel > ProgressLabel");
        Picture("loading");
        Host.ClearFaults();
        WaitFor(ApplicationState::OnBoarding);
        WaitUntilShown("SkipButton");
        Picture("onboarding");
    }
    Tap("SkipButton");
    WaitUntilShown("RANGE");
    Picture("home");
}

void Tour::Settings() {
    Tap("OpenSettings");
    Picture("settings");
    Tap("TERMS");
    Picture("terms");
    Tap("CloseTerms");
    Advance(0.5f);
    Tap("LANGUAGE");
    Picture("markets");
    // Two buttons are called CloseSettings. The parent in the path tells them apart: first the
    // panel with the markets closes, then the menu beneath it.
    Tap("SettingsPanel > CloseSettings");
    Advance(0.5f);
    Tap("SettingsMenu > CloseSettings");
    WaitUntilShown("RANGE");

    Tap("DEALER");
    Picture("dealer-question");
    Tap("NotificationsPanel > No");
    WaitUntilShown("RANGE");
}

void Tour::Stories() {
    Tap("BLOGS");
    // Picture only lets time pass and does not check which screen came up, so the state is waited
    // for first.
    WaitFor(ApplicationState::Blogs);
    Picture("stories");
    Tap("Blogs > CloseButton");
    WaitUntilShown("RANGE");
}

void Tour::Videos() {
    Tap("VIDEOS");
    WaitFor(ApplicationState::BikeVideos);
    Picture("videos");
    // The ids come from the loaded data because the buttons are named after them. The sample host
    // must offer at least one channel whose first playlist has a film, as front() on an empty list
    // is undefined.
    const auto& channel = Get<Bikes::Model::Proxies::MediaProxy>().GetMediaCategories().front();
    const QString film = channel.PlayLists.front().Items.front().VideoId;
    Tap("CAT-" + channel.Id);
    WaitUntilShown("VID-" + film);
    Picture("channel");
    Tap("VID-" + film);
    WaitForFilm(film);
    ShowFilmControls();
    // The film keeps moving, so it is taken at once, while the control bar just brought up is on
    // view.
    Snap("player");
    Tap("VideoPlayer > BackButton");
    Advance(1);
    Tap("BackToRangeButton");
    WaitUntilShown("RANGE");
}

void Tour::Catalogue() {
    Tap("ACCESSORIES");
    WaitFor(ApplicationState::AccessoriesCatalogue);
    WaitUntilShown("FilterButton");
    Picture("catalogue");
    Tap("FilterButton");
    Picture("filters");
    // A list slides in only after a pause, so it is waited for before its rows are tapped.
    Tap("BikeModelsButton");
    Advance(0.8f);
    Tap("FilterList > Quessar");
    Picture("filter-models");
    Tap("FilterList > BackButton");
    Advance(0.8f);
    Tap("PriceButton");
    Picture("filter-price");
    Tap("PriceFilter > BackButton");
    Advance(0.8f);
    Tap("ViewItemsButton");
    Picture("catalogue-filtered");
    // Read after filtering, so that the card tapped is one that the filter has left. The filter
    // must leave at least one.
    const auto& cards = Scene::FindOfType<Bikes::View::Components::AccessoryCatalogueView>()->GridView->GetItems();
    Tap("AccessoryCatalogue > " + cards.front()->Name());
    Picture("catalogue-details");
    // The same button serves twice: this tap leaves the details, the next one the catalogue
    // itself.
    Tap("AccessoryCatalogue > BackButton");
    Advance(1);
    Tap("AccessoryCatalogue > BackButton");
    WaitUntilShown("RANGE");
}

void Tour::Download() {
    // Without an answer to these requests the range cannot appear, which keeps the busy state on
    // view for its picture.
    Host.Stall("cat_");
    Tap("RANGE");
    Picture("busy");
    Host.ClearFaults();
    WaitUntilShown("CATEGORY-ADVENTURE");
    Picture("range");
    Tap("CATEGORY-ADVENTURE");
    WaitUntilShown("SELECT-Quessar");
    Picture("bikes");
    Host.StallHalfway("Quessar.glb");
    Tap("DOWNLOAD-Quessar");
    // Takes the number before the first space, so "42 MB" counts as 42. A text that does not start
    // with a number gives 0 and the wait goes on.
    WaitFor("the ring to fill", [] { return Text("DownloadText").section(' ', 0, 0).toInt() > 10; });
    Picture("download");
    Host.ClearFaults();
    // The rest of the bundle now arrives and the bike opens by itself, without another tap.
    WaitFor(ApplicationState::Explore);
}

void Tour::Showroom() {
    Picture("showroom");

    // Turns the device. The first turn in the showroom brings up the second introduction, which
    // has to be skipped before the tour can go on.
    PressKey(Qt::Key_R, Qt::ControlModifier);
    {
        const BackgroundWork videoPlaysInRealTime;
        WaitFor(ApplicationState::OnBoarding);
        WaitUntilShown("SkipButton");
        Picture("onboarding-showroom");
    }
    Tap("SkipButton");
    WaitFor(ApplicationState::Explore);
    Picture("showroom-turned");
    Tap("BikeSelector > Quessar 1100 Trail");
    Picture("variant");

    // The middle is worked out at the time of the tap, as turning has changed the width and
    // height.
    TapAt({Screen::Width() / 2.0f, Screen::Height() / 2.0f}, 2);
    Picture("feature");
    Tap("TechButton");
    Picture("technology");
    Tap("TechButton");
    Advance(1);
    TapAt({Screen::Width() / 2.0f, Screen::Height() / 2.0f}, 2);
}

void Tour::Configuration() {
    Tap("ConfigureButton");
    Picture("configure");
    OpenCategory("luggage");
    Picture("accessories");
    Toggle(SIDE_CASES);
    Picture("consent");
    Consent();
    Toggle(TOP_CASE);
    Consent();
    Tap(QString(SIDE_CASES) + " > Label");
    Picture("accessory-open");
    Tap(QString(SIDE_CASES) + " > Description");
    Picture("accessory-details");
    Tap("BackButton");
    Advance(1);

    OpenCategory("Colour");
    Tap("quessar-trail:fjord-blue");
    Picture("paint");

    Tap("ShopListButton");
    Picture("shop-list");
    // Two toggles have put in four parts, since consenting also adds what each case is mounted on.
    // ElementsAre checks the order too: the mounting part comes before its case.
    EXPECT_THAT(Bike().Accessories.IDs(), ElementsAre(CASE_MOUNTS, SIDE_CASES, RACK, TOP_CASE));
    EXPECT_EQ(Bike().Color->ID, "fjord-blue");
    EXPECT_EQ(Text("ModelName"), "QUESSAR 1100 TRAIL");
    EXPECT_EQ(Text("TotalAmount"), Total());
    Tap("ShopList > ShareButton");
    Picture("share");
    Tap("ShareDialog > CloseButton");
    Advance(1);
    Tap("ShopList > CloseButton");
    Advance(1);

    // These two come after the shop list has been checked, or they would change the ids and the
    // total expected there.
    OpenCategory("sport");
    Toggle(CARBON_EXHAUST);
    Picture("customised-part");
    Tap("DisclaimerPanel > Close");
    OpenCategory("comfort");
    Toggle(HEATED_GRIPS);
    Picture("not-in-3d");
    Tap("BackButton");
    Advance(1);
    Tap("BackButton");
    WaitFor(ApplicationState::Explore);
}

void Tour::AugmentedReality() {
    Tap("StartARButton");
    Picture("ar-start");
    WaitForTheMarker();
    Picture("ar-marker");
    PressKey(Qt::Key_R, Qt::ControlModifier);
    Picture("ar-upright");
    // Turns back, so that the showroom is left as the earlier stages had it.
    PressKey(Qt::Key_R, Qt::ControlModifier);
    Tap("StopARButton");
    WaitFor(ApplicationState::Explore);
}

void Tour::Dialogs() {
    Tap("BackButton");
    WaitUntilShown("MORE-Quessar");
    Tap("MORE-Quessar");
    Picture("bike-options");
    Tap("Popup > RemoveButton");
    Picture("remove");
    // Declining keeps the bike on the device.
    Tap("NotificationsPanel > No");
    Advance(0.5f);

    Tap("BackToCategoryButton");
    Tap("CATEGORY-STREET");
    Host.StallHalfway("Ardessa.glb");
    Tap("DOWNLOAD-Ardessa");
    // Stopping the host before the request has arrived would not break a transfer. Stalled
    // halfway, the bundle cannot be complete by then either.
    WaitFor("the transfer", [this] { return Host.CountRequests("Ardessa.glb") > 0; });
    Host.Fail("Ardessa.glb");
    Host.Stop();
    WaitForDialog();
    Picture("retry");
    // The host is whole again before the dialog is answered, so the way home does not run into the
    // fault.
    Host.ClearFaults();
    Host.Restart();
    Tap("NotificationsPanel > No");
    Advance(0.5f);
    Tap("BackToCategoryButton");
    Advance(0.5f);
    Tap("BackToRangeButton");
    WaitUntilShown("RANGE");
}

TEST_P(Tour, EveryScreen) {
    // Size and market must be set before Start launches the application; the market replaces the
    // British English that the fixture has stored.
    WindowSize = GetParam().Size;
    StoredSettings::SetString(LocalizationProxy::PLAYER_PREFS_LOCALE_KEY, GetParam().Market);
    Start();
    Settings();
    Stories();
    Videos();
    Catalogue();
    Download();
    Showroom();
    Configuration();
    AugmentedReality();
    Dialogs();
}

// GoogleTest allows only letters, digits and underscores in these names, so "tall-phone-de" runs
// as Tour.EveryScreen/tall_phone_de.
INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(Visitor{"phone", {360, 640}, "en-GB"}, Visitor{"phone", {360, 640}, "de-DE"},
                                         Visitor{"tall-phone", {412, 915}, "en-GB"},
                                         Visitor{"tall-phone", {412, 915}, "de-DE"},
                                         Visitor{"tablet", {800, 1280}, "en-GB"},
                                         Visitor{"tablet", {800, 1280}, "de-DE"}),
                         [](const auto& aInfo) { return aInfo.param.Name().replace('-', '_').toStdString(); });

} // namespace
} // namespace Orvex::Testing
