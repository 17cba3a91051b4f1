#pragma once

#include "tests/support/DesktopRecorder.h"
#include "tests/support/Driver.h"

#include "apps/configurator/ApplicationFacade.h"
#include "core/dialogs/NotificationVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/state/ApplicationState.h"
#include "sample/host/SampleHost.h"

#include <set>

namespace Orvex::Testing {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::Model::Enums::ApplicationState;

/// The real configurator in this process, on the stepped clock, against the sample host. Each test starts as a new
/// device set to British English. The waits throw when they run out, which ends the test with what was on view.
class ConfiguratorJourney : public testing::Test {
protected:
    ConfiguratorJourney();
    ~ConfiguratorJourney() override;

    /// Starts the main scene, without the splash, and returns before anything has loaded. It shows the window at
    /// WindowSize.
    void Launch();
    /// The same from the splash on, as main does.
    void LaunchWithSplash();
    /// Ends the application; what it has stored stays, so the next Launch is a restart.
    void Quit();

    /// Makes this a device that has seen both introductions.
    static void SkipOnBoarding();
    /// Ends the application if it runs, starts it past onboarding and waits for the home menu.
    void ReachHome();
    /// Opens the model, downloading it if need be, and waits for the showroom: by taps from the home menu, which is
    /// reached first if the application is not running, and without the pointer from anywhere else.
    void OpenBike(const QString& aModel = Bikes::Model::Proxies::BikeProxy::DEFAULT_MODEL);
    /// Fetches the model's bundle as the bike grid would, and answers the outcome.
    static Promise<> Download(const QString& aModel);
    /// The id of the category that lists the model, as the range screen names its buttons.
    static QString CategoryOf(const QString& aModel);
    /// Changes the market and waits until its range is on offer.
    void ChangeMarket(const QString& aMarket);

    /// Has the host serve the static document of that folder, such as "prefabs", with a change.
    void EditDocument(const QString& aFolder, const std::function<void(Json&)>& aChange);
    /// Makes every cached document and picture that much older.
    static void AgeCaches(std::chrono::hours aAge);

    template <class T>
    static T& Get() {
        return *Bikes::ApplicationFacade::GetInstance().RetrieveProxy<T>();
    }
    /// Sends through the note, with the body that it declares.
    template <class T, class... Body>
    static void Send(Note<T> aNote, Body&&... aBody) {
        Bikes::ApplicationFacade::GetInstance().SendNotification(aNote, std::forward<Body>(aBody)...);
    }
    static ApplicationState State();
    /// Asks for the screen and waits for it.
    void GoTo(ApplicationState aState);

    void WaitFor(const QString& aWhat, const std::function<bool()>& aCondition, float aSeconds = 120) const;
    /// Until that state is in force and nothing holds the activity indicator.
    void WaitFor(ApplicationState aState) const;
    /// Until the element is on view and takes input.
    void WaitUntilShown(const QString& aPath) const;

    /// The state, what holds the indicator, the dialog and the texts on view.
    QString Situation() const;

    /// Whether anything holds the activity indicator.
    bool IsBusy() const { return !_Activities.empty(); }

    /// The dialog that is up.
    const std::optional<Core::Model::VO::NotificationVO>& Dialog() const { return _Dialog; }
    Core::Model::VO::NotificationVO WaitForDialog() const;
    /// Waits for a dialog and answers it without the pointer.
    void Answer(bool aIsYes);

    /// Lets that many seconds of real time pass, as the web engine plays in real time however slowly the frames come.
    static void WatchFor(double aSeconds);
    /// Until the video player's page has loaded and had a moment to draw.
    void WaitForPage() const;
    /// Until the player page plays that film of the sample host and its picture moves. A short film may be over
    /// before a page has had its moment to draw, so this does not wait for one.
    void WaitForFilm(const QString& aVideoId) const;
    /// Brings up the control bar of the film that plays, over the moving picture.
    static void ShowFilmControls();
    /// The same, and a screenshot of it.
    static QImage LookAtFilm(const QString& aName);
    /// The middle of the screen, where only the film's picture changes while it plays.
    static QImage FilmPicture(const QImage& aScreenshot);

    /// Until the AR session that was asked for has started, and then until the tracker has found the marker in the
    /// camera's pictures. How long that takes depends on how busy the machine is, so what gives up is not the clock
    /// but the session ending, or the tracker searching MARKER_SEARCHES pictures in vain.
    void WaitForAR() const;
    void WaitForTheMarker() const;
    static constexpr int MARKER_SEARCHES = 120;

    /// The notifications of that note from now on, across restarts. Begun before Launch, it misses none.
    template <class T>
    const std::vector<Notification>& Listen(Note<T> aNote) {
        return ListenTo(aNote);
    }

    Sample::SampleHost Host{ORVEX_SAMPLE_DIR};
    /// What has left for other programs.
    DesktopRecorder Desktop;
    QSize WindowSize{450, 800};

private:
    void Start(const char* aScene);
    const std::vector<Notification>& ListenTo(const QString& aName);
    void Subscribe(const QString& aName);
    void FollowOverlays();

    std::map<QString, std::vector<Notification>> _Heard;
    std::set<QString> _Activities;
    std::optional<Core::Model::VO::NotificationVO> _Dialog;
};

} // namespace Orvex::Testing
