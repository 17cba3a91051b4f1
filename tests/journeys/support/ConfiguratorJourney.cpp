/*
 * Runs the application inside the test process against a sample host and gives the tests their
 * steps: launching, waiting, tapping through to a bike, and changing documents or file times.
 * Launching always quits the previous run, creates the facade, attaches listeners and only then
 * loads the scene, so that the earliest notes are heard. Those listeners mirror the open dialog
 * and the running activities, which the waits and answers rely on. Most waits go through one
 * WaitFor that steps the application until a condition holds, and throws with a description of the
 * situation when time runs out.
 */
#include "tests/journeys/support/ConfiguratorJourney.h"

#include "apps/configurator/Scenes.h"
#include "core/configuration/Config.h"
#include "core/configuration/PackedContent.h"
#include "core/loading/AssetBundlesProxy.h"
#include "model/base/ConsumerFacade.h"
#include "model/localization/LocalizationProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"
#include "platform/async/Worker.h"
#include "platform/device/Screen.h"
#include "platform/render/VideoBackground.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "showroom/ar/ARProxy.h"

#include <QDirIterator>
#include <QElapsedTimer>

namespace Orvex::Testing {

using namespace Bikes::Model::Proxies;
using Bikes::ApplicationFacade;
using Core::Model::VO::NotificationVO;

namespace {

// Looks the facade up and leaves it null when there is none. The other methods take that as the
// sign that no application is running.
Facade* RunningFacade() {
    return Facade::FindInstance(Bikes::FACADE_KEY);
}

} // namespace

ConfiguratorJourney::ConfiguratorJourney() {
    // The host comes first, because the addresses put into the environment are asked from it. They
    // must be set before the first launch.
    Host.Start();
    qputenv("ORVEX_API_ROOT", Host.ApiRoot().toUtf8());
    qputenv("ORVEX_DATA_ROOT", Host.DataRoot().toUtf8());
    qputenv("LANGUAGE", "en_GB");
    // The video player page plays the sample films of the host.
    qputenv("ORVEX_VIDEO_WEB_HOST", Host.VideoHost().toUtf8());
    Core::MountPackedContent();
}

ConfiguratorJourney::~ConfiguratorJourney() {
    // The listeners hold a pointer to this object, so the run has to end while the members they
    // write to still exist.
    Quit();
}

void ConfiguratorJourney::Launch() {
    Start(Bikes::Scenes::MAIN);
}

void ConfiguratorJourney::LaunchWithSplash() {
    Start(Bikes::Scenes::SPLASH);
}

// The order matters. FollowOverlays brings the facade into being, which Subscribe then
// dereferences without a check, and both must precede the load of the scene or the first notes
// would be lost.
void ConfiguratorJourney::Start(const char* aScene) {
    Quit();
    FollowOverlays();
    for (const QString& name : std::views::keys(_Heard))
        Subscribe(name);
    StoredSettings::CountLaunch();
    ShowWindow(WindowSize.width(), WindowSize.height());
    Scene::Load(QUrl(aScene));
    StepFrames();
}

void ConfiguratorJourney::Quit() {
    // The scene is cleared before the facade is disposed of, so its objects still have the facade
    // while they go.
    Scene::Clear();
    // The listeners make the facade before the application does, which may have ended without ever taking it.
    if (Facade* facade = RunningFacade())
        facade->Dispose();
    // Only the mirrored state is reset. The names and notes in _Heard outlive the run, and the
    // next Start subscribes to the same names on the new facade.
    _Activities.clear();
    _Dialog.reset();
}

void ConfiguratorJourney::FollowOverlays() {
    const auto follow = [](auto aNote, Event<const Notification&>::Listener aListener) {
        ApplicationFacade::GetInstance().Observers(aNote).Add(std::move(aListener));
    };
    follow(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, [this](const Notification& aNote) {
        _Activities.insert(aNote.BodyOr(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR));
    });
    // One HIDE removes its key however often that key was shown, so the application is busy until
    // every distinct key has been hidden.
    follow(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, [this](const Notification& aNote) {
        _Activities.erase(aNote.BodyOr(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR));
    });
    follow(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL,
           [this](const Notification& aNote) { _Dialog = aNote.Body(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL); });
    follow(OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL, [this](const Notification&) { _Dialog.reset(); });
}

const std::vector<Notification>& ConfiguratorJourney::ListenTo(const QString& aName) {
    // A name is subscribed to here only the first time and only during a run; otherwise Start does
    // it. A second subscription in the same run would record each note twice.
    if (_Heard.try_emplace(aName).second && RunningFacade())
        Subscribe(aName);
    // Listening again empties the same vector that earlier callers hold by reference, so they lose
    // their entries too. The vector goes on filling after the return, which lets conditions watch
    // it.
    _Heard[aName].clear();
    return _Heard[aName];
}

void ConfiguratorJourney::Subscribe(const QString& aName) {
    RunningFacade()->Observers(aName).Add([this](const Notification& aNote) { _Heard[aNote.Name()].push_back(aNote); });
}

void ConfiguratorJourney::SkipOnBoarding() {
    // A proxy of its own is enough to store the marks, so this works before any launch.
    OnBoardingProxy onBoarding;
    onBoarding.SaveOnBoarding(OnBoardingProxy::ONBOARDING1);
    onBoarding.SaveOnBoarding(OnBoardingProxy::ONBOARDING2);
}

void ConfiguratorJourney::ReachHome() {
    SkipOnBoarding();
    Launch();
    WaitFor(ApplicationState::RangeMenu);
}

void ConfiguratorJourney::OpenBike(const QString& aModel) {
    if (!RunningFacade())
        ReachHome();
    const auto model = Get<BikeProxy>().FindModel(aModel);
    if (!model)
        throw std::runtime_error(aModel.toStdString() + " is not on offer");

    // From a free home menu the bike is reached by taps, as a user would. From any other state, or
    // with a dialog open, the bundle is downloaded if needed and the model is selected by a note.
    if (State() == ApplicationState::RangeMenu && !_Dialog) {
        Tap("RANGE");
        // After a restart the application may ask for a review here.
        if (_Dialog)
            Tap("NotificationsPanel > No");
        Tap("CATEGORY-" + CategoryOf(aModel));
        Tap("SELECT-" + aModel);
    } else {
        if (!model->AssetBundleLoaded)
            Download(aModel).Value();
        Send(OrvexBikesNotes::SELECT_MODEL, model);
    }
    // The model, the state and the grid are awaited one after the other, because the grid may
    // still cover the view once the state has changed.
    WaitFor(aModel, [&] { return Get<BikeProxy>().Bike() && Get<BikeProxy>().Bike()->Model == aModel; });
    WaitFor(ApplicationState::Explore);
    WaitFor("the bike grid to slide out", [] { return !FindShown("BikeSelect"); });
}

Promise<> ConfiguratorJourney::Download(const QString& aModel) {
    // The model must be on offer, as the result of FindModel is used without a check.
    const QString bundle = Get<BikeProxy>().FindModel(aModel)->AssetBundleName;
    const Promise<> download;
    Get<Core::Model::Proxies::Loading::AssetBundlesProxy>().GetAsset(
        bundle, [download] { download.Resolve(); }, [download](const Failure& aFailure) { download.Reject(aFailure); });
    // The application hears of the bundle only after a success. A failure is not thrown but left
    // in the returned promise, so that tests can check for rejection.
    if (Settle(download).IsResolved())
        Send(OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED, bundle);
    return download;
}

QString ConfiguratorJourney::CategoryOf(const QString& aModel) {
    for (const auto& category : Bikes::FindProxy<ProductData::ProductDataProxy>()->BikeCategories().Values())
        if (std::ranges::count(category->Bikes, aModel, &Bikes::Model::VO::API::BikeCategoryModelVO::Id) > 0)
            return category->Id;
    // A model without a category gives an empty string, and the tap on its category then has no
    // proper target.
    return {};
}

void ConfiguratorJourney::ChangeMarket(const QString& aMarket) {
    // With the market already set the method returns at once, wherever the application is, and
    // does not go to the home menu.
    if (Get<LocalizationProxy>().Market() == aMarket)
        return;
    // Listening starts before the market is set, since an announcement made during the call would
    // otherwise be missed.
    const auto& announcements = Listen(OrvexBikesNotes::BIKE_DATA_LOADED);
    Get<LocalizationProxy>().SetMarket(aMarket);
    WaitFor("the range of " + aMarket, [&] { return !announcements.empty(); });
    WaitFor(ApplicationState::RangeMenu);
}

void ConfiguratorJourney::EditDocument(const QString& aFolder, const std::function<void(Json&)>& aChange) {
    // The path of the document's address is used twice: below the sample directory to read the
    // original, and on the host to replace the answer.
    const QString path = QUrl(Core::Configuration::Config::GetDataDocument(aFolder)).path();
    // The original is read anew each time, so changes do not add up: a second edit of the same
    // folder replaces the first.
    Json document = ParseJsonObject(ReadFile(ORVEX_SAMPLE_DIR + path).value());
    aChange(document);
    Host.Replace(path, WriteJson(document));
}

// Shifts each file's own time, so repeated calls add up: written at 12:00 and aged by two hours
// twice, a file shows 08:00. A failed ASSERT leaves only this method, and the calling test goes
// on.
void ConfiguratorJourney::AgeCaches(std::chrono::hours aAge) {
    QDirIterator files(Core::Configuration::Config::GetCachedFilesPath(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Qt can set the time only on an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const auto written = QFileDevice::FileModificationTime;
        file.setFileTime(file.fileTime(written).addSecs(-std::chrono::seconds(aAge).count()), written);
    }
}

ApplicationState ConfiguratorJourney::State() {
    const auto* application = Bikes::FindProxy<ApplicationProxy>();
    // Before the application has registered its proxy this gives the enumeration's zero value
    // instead of failing, so a wait can begin right after a launch.
    return application ? application->State() : ApplicationState();
}

void ConfiguratorJourney::GoTo(ApplicationState aState) {
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, aState);
    WaitFor(aState);
}

void ConfiguratorJourney::WaitFor(const QString& aWhat, const std::function<bool()>& aCondition, float aSeconds) const {
    // An exception ends the test at once, where a failed expectation would let it run on in a
    // state it does not expect.
    if (!StepUntil(aCondition, aSeconds))
        throw std::runtime_error(("Waited in vain for " + aWhat + ". " + Situation()).toStdString());
}

QString ConfiguratorJourney::Situation() const {
    return QString("State: %1; busy with: %2; dialog: %3; on view: %4")
        .arg(QString::number(static_cast<int>(State())), QStringList(_Activities.begin(), _Activities.end()).join(' '),
             _Dialog ? _Dialog->Title : "none", ShownTexts().join(" | "));
}

void ConfiguratorJourney::WaitFor(ApplicationState aState) const {
    // The state alone is not enough: it may be reached while an activity still runs, so both must
    // hold in the same step.
    WaitFor("state " + QString::number(static_cast<int>(aState)), [&] { return State() == aState && !IsBusy(); });
}

void ConfiguratorJourney::WaitUntilShown(const QString& aPath) const {
    // An element can be on view before it takes input, for example during a transition, and a tap
    // would then be lost.
    WaitFor(aPath, [&] { return FindShown(aPath) && FindShown(aPath)->AcceptsInput(); });
}

NotificationVO ConfiguratorJourney::WaitForDialog() const {
    WaitFor("a dialog", [this] { return _Dialog.has_value(); });
    // Returns a copy, which stays valid when the panel is hidden and _Dialog is reset.
    return *_Dialog;
}

void ConfiguratorJourney::Answer(bool aIsYes) {
    const NotificationVO dialog = WaitForDialog();
    // The panel is hidden before the handler runs, because the handler may show a new dialog, and
    // a later HIDE would wipe that one from _Dialog.
    Send(OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL);
    if (dialog.ResponseHandler)
        dialog.ResponseHandler(aIsYes);
}

void ConfiguratorJourney::WatchFor(double aSeconds) {
    const BackgroundWork engine;
    QElapsedTimer watching;
    watching.start();
    // Measures real time, not the application's clock: 0.5 waits for 500 ms, with 1.5 as the limit
    // so that the wait itself does not run out first.
    EXPECT_TRUE(StepUntil([&] { return double(watching.elapsed()) >= 1000 * aSeconds; }, float(aSeconds) + 1));
}

void ConfiguratorJourney::WaitForAR() const {
    const auto& session = Get<ARProxy>();
    WaitFor("AR", [&] {
        // A session that is neither starting nor started will not get there by waiting, so the
        // test fails at once with the situation at that moment.
        if (!session.IsStarting() && !session.IsStarted())
            throw std::runtime_error(("AR ended before it started. " + Situation()).toStdString());
        return session.IsStarted();
    });
}

void ConfiguratorJourney::WaitForTheMarker() const {
    WaitForAR();
    const auto& session = Get<ARProxy>();
    std::uint64_t shown = 0;
    int searches = 0;
    WaitFor("the marker", [&] {
        if (FindShown("MarkerFound"))
            return true;
        if (!session.IsStarted())
            throw std::runtime_error(("AR ended before the marker was found. " + Situation()).toStdString());
        const auto& picture = VideoBackground::Instance().Texture();
        // The exchange yields the previous revision, so only a new camera picture counts as a
        // search: revisions 5, 5, 6 make two. The limit thus depends on pictures seen and not on
        // frames stepped, and a slow camera does not use it up.
        if (picture && std::exchange(shown, picture->Revision()) != picture->Revision() && ++searches > MARKER_SEARCHES)
            throw std::runtime_error(("The marker is in none of the camera's pictures. " + Situation()).toStdString());
        return false;
    });
}

void ConfiguratorJourney::WaitForPage() const {
    // The web engine keeps its own time, so the clock waits for it.
    const BackgroundWork engine;
    WaitFor(
        "the player page",
        [] {
            const auto* page = Scene::Find<QQuickItem>("WebView");
            // The page's view is some child of the WebView item and is recognised by its
            // properties. Without the item the list is empty and the wait goes on.
            for (const QQuickItem* view : page ? page->findChildren<QQuickItem*>() : QList<QQuickItem*>())
                if (view->property("loadProgress").toInt() == 100 && !view->property("loading").toBool())
                    return true;
            return false;
        },
        60);
    // A loaded page still needs time to draw itself, so two more seconds are given on the
    // application's clock.
    const double shown = Time::Now() + 2;
    EXPECT_TRUE(StepUntil([&] { return Time::Now() >= shown; }));
}

void ConfiguratorJourney::WaitForFilm(const QString& aVideoId) const {
    const BackgroundWork engine;
    // The request proves that this very film was asked for. Movement alone could come from another
    // picture.
    WaitFor("the film " + aVideoId, [&] { return Host.CountRequests(Sample::SampleHost::FILMS_PATH + aVideoId) > 0; });
    QImage before = FilmPicture(Screen::Window().grabWindow());
    WaitFor("the film's picture to move", [&] {
        const QImage now = FilmPicture(Screen::Window().grabWindow());
        // Each picture is compared with the one just before it, as the exchange stores the latest
        // every time.
        return std::exchange(before, now) != now;
    });
    // It moves first as it comes out of black.
    WatchFor(1);
}

void ConfiguratorJourney::ShowFilmControls() {
    // The page's control bar comes up when the pointer moves over the picture, and fades in.
    const Vector2 middle(Screen::Width() / 2, Screen::Height() / 2);
    MoveTo(middle);
    // The second move makes sure that the pointer travels over the picture, even if it already
    // rested in the middle.
    MoveTo(middle + Vector2(24, 12));
    WatchFor(0.5);
}

QImage ConfiguratorJourney::LookAtFilm(const QString& aName) {
    ShowFilmControls();
    return Screenshot(aName);
}

QImage ConfiguratorJourney::FilmPicture(const QImage& aScreenshot) {
    const QRect whole = aScreenshot.rect();
    // Cuts a quarter off each side: a 400 by 800 picture leaves 200 by 400, starting at (100,
    // 200). Changes near the edges therefore do not pass for a moving film.
    return aScreenshot.copy(
        whole.adjusted(whole.width() / 4, whole.height() / 4, -whole.width() / 4, -whole.height() / 4));
}

} // namespace Orvex::Testing
