#include "tests/journeys/support/ConfiguratorJourney.h"

#include "model/media/MediaProxy.h"
#include "platform/async/Worker.h"
#include "platform/device/Screen.h"

#include <QRegularExpression>

namespace Orvex::Testing {
namespace {

class Videos : public ConfiguratorJourney {
protected:
    static const Bikes::Model::VO::MediaCategoryVO& FirstChannel() {
        return Get<Bikes::Model::Proxies::MediaProxy>().GetMediaCategories().front();
    }

    static void Look(const QString& aName) {
        Advance(1.2f);
        Screenshot("configure/" + aName);
    }

    /// Sends the player page to a closed port of this machine, as if the video service were out of reach.
    static void LoseTheVideoService() { qputenv("ORVEX_VIDEO_WEB_HOST", "http://127.0.0.1:9"); }
};

TEST_F(Videos, AChannelUnfoldsAFilmPlaysOnItsSideAndClosingTurnsTheScreenBack) {
    const auto& opened = Listen(OrvexBikesNotes::VIDEOPLAYER_OPENED);
    const auto& closed = Listen(OrvexBikesNotes::VIDEOPLAYER_CLOSED);
    ReachHome();
    Tap("VIDEOS");
    WaitFor(ApplicationState::BikeVideos);
    Look("40-videos");
    const QString channel = "CAT-" + FirstChannel().Id;
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    Tap(channel);
    const auto& film = FirstChannel().PlayLists.front().Items.front();
    WaitFor("the channel's videos", [&] { return FindShown("VID-" + film.VideoId); });
    Look("41-channel");
    Tap("VID-" + film.VideoId);
    ASSERT_EQ(opened.size(), 1u);
    WaitForFilm(film.VideoId);
    const QImage early = LookAtFilm("configure/42-player");
    WatchFor(1.5);
    const QImage later = LookAtFilm("configure/42-player-later");
    EXPECT_NE(FilmPicture(early), FilmPicture(later));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    // The engine was set up before the application, as it asks, and starts without a word on the console.
    EXPECT_EQ(Sandbox::Log().filter(QRegularExpression("WebEngine|Sandboxing")), QStringList());
    EXPECT_FALSE(FindShown("BikeVideos"));

    Tap("VideoPlayer > BackButton");
    Look("43-closed");
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Scene::Find("WebView"));
    ASSERT_TRUE(FindShown(channel + "-expand"));

    // A second film replaces the first: upright again, as before the first, once it closes.
    const auto& other = FirstChannel().PlayLists.front().Items.back();
    Tap("VID-" + film.VideoId);
    WaitForPage();
    Send(OrvexBikesNotes::OPEN_VIDEOPLAYER, other.VideoUrl);
    WaitForFilm(other.VideoId);
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(closed.size(), 1u);
    LookAtFilm("configure/44-second-player");
    Tap("VideoPlayer > BackButton");
    EXPECT_EQ(closed.size(), 2u);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    // Where the video service cannot be reached, the page says so, and its own button closes it.
    LoseTheVideoService();
    Tap("VID-" + film.VideoId);
    WaitForPage();
    Screenshot("configure/44-unreachable-player");
    TapAt({400, 108});
    const BackgroundWork engine;
    WaitFor(
        "the page's close", [&] { return closed.size() == 3; }, 20);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    Tap(channel + "-expand");
    Advance(1);
    EXPECT_FALSE(FindShown("VID-" + film.VideoId));
    Tap("BackToRangeButton");
    WaitFor(ApplicationState::RangeMenu);
}

TEST_F(Videos, OnATabletInGermanTheGalleryAndThePlayerSpeakGermanAndLatePicturesStayAway) {
    WindowSize = {1200, 1600};
    // Only the page that tells that a film cannot be played has words.
    LoseTheVideoService();
    ReachHome();
    ChangeMarket("de-DE");
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::BikeVideos);
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::RangeMenu);
    WaitFor(ApplicationState::RangeMenu);
    Advance(2);
    EXPECT_FALSE(FindShown("BikeVideos"));
    EXPECT_FALSE(IsBusy());

    Tap("VIDEOS");
    WaitFor(ApplicationState::BikeVideos);
    Look("45-videos-tablet-german");
    const QString channel = "CAT-" + FirstChannel().Id;
    Tap(channel);
    const auto& film = FirstChannel().PlayLists.front().Items.front();
    WaitFor("the channel's videos", [&] { return FindShown("VID-" + film.VideoId); });
    Look("46-channel-tablet-german");
    Tap("VID-" + film.VideoId);
    WaitForPage();
    Screenshot("configure/47-player-tablet-german");
    Tap("VideoPlayer > BackButton");
    Advance(1);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    // The unfolded channel on the small phone either way up: its videos are laid out anew, within the screen's
    // sides.
    for (const QSize size : {QSize(360, 640), QSize(640, 360)}) {
        SCOPED_TRACE(size.width());
        ShowWindow(size.width(), size.height());
        Look(QString("48-channel-german-%1x%2").arg(size.width()).arg(size.height()));
        const auto* tile = FindShown("VID-" + film.VideoId);
        ASSERT_TRUE(tile);
        const QRectF area = tile->mapRectToScene(tile->boundingRect());
        EXPECT_GE(area.left(), 0);
        EXPECT_LE(area.right(), size.width());
    }
}

} // namespace
} // namespace Orvex::Testing
