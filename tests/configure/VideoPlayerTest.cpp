/*
 * Tests how a video request becomes a page address, and how the player opens, replaces and closes
 * that page. The address tests call static functions and need no scene. The others send
 * notifications through a facade with the mediator registered, step frames for the page to be
 * made, and check the screen's orientation, the web pages present and the notifications sent in
 * return.
 */
#include "tests/support/Driver.h"

#include "core/notes/OrvexBikesNotes.h"
#include "platform/device/Screen.h"
#include "screens/configure/player/VideoPlayerMediator.h"

#include <QUrlQuery>

namespace Orvex::Testing {
namespace {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::View::Components::VideoPlayerView;
using Bikes::View::Mediators::VideoPlayerMediator;

// Text without the marker is taken as an id already. Whatever follows the marker is kept as it is,
// further parameters included, so the encoding tested below has to cope with characters such as &
// and =.
TEST(VideoAddress, TheIdIsEverythingAfterTheWatchMarker) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://video.example.com/watch?v=abc123", "abc123"},
        {"abc123", "abc123"},
        {"https://video.example.com/watch?v=abc123&t=42", "abc123&t=42"},
        {"https://video.example.com/watch?v=", ""},
    };
    for (const auto& [video, id] : cases)
        EXPECT_EQ(VideoPlayerMediator::VideoIdOf(video), id) << video;
}

TEST(VideoAddress, ThePageGetsTheIdAndTextsEncodedInItsQuery) {
    // Left raw, the & and = in this id would start another query field, and the quote and angle
    // brackets would read as markup.
    const QString id = "abc123&t=42\"><b onload=x>";
    const QUrl page = VideoPlayerView::PageAddress(id, {"Titel & mehr", "50% = halb", "Schließen"});
    EXPECT_EQ(page.toString(QUrl::RemoveQuery), VideoPlayerView::PLAYER_PAGE);
    // Read fully encoded, as other formats may show some of the escapes as plain characters.
    const QString query = page.query(QUrl::FullyEncoded);
    EXPECT_TRUE(query.startsWith("id=abc123%26t%3D42%22%3E%3Cb%20onload%3Dx%3E&host=")) << query.toStdString();
    const QUrlQuery fields(page);
    // Decoding gives back the exact id, so nothing was lost or escaped twice.
    EXPECT_EQ(fields.queryItemValue("id", QUrl::FullyDecoded), id);
    EXPECT_EQ(fields.queryItemValue("title", QUrl::FullyDecoded), "Titel & mehr");
    EXPECT_EQ(fields.queryItemValue("body", QUrl::FullyDecoded), "50% = halb");
    EXPECT_EQ(fields.queryItemValue("close", QUrl::FullyDecoded), "Schließen");
}

class VideoPlayers : public testing::Test {
protected:
    void SetUp() override {
        // Set before the scene is loaded, and removed in TearDown so that it does not reach other
        // tests in the same process.
        qputenv("ORVEX_VIDEO_WEB_HOST", "http://127.0.0.1:9");
        ShowWindow(450, 800);
        // A known starting orientation, which closing the player has to bring back.
        Screen::SetOrientation(ScreenOrientation::Portrait);
        LoadQml("import Orvex.Configure\nUICanvas { CanvasScaler {} VideoPlayerScene {} }");
        App.RegisterMediator<VideoPlayerMediator>(Scene::FindOfType<VideoPlayerView>());
        for (const auto note : {OrvexBikesNotes::VIDEOPLAYER_OPENED, OrvexBikesNotes::VIDEOPLAYER_CLOSED})
            App.Observers(note).Add([this](const Notification& aNote) { Heard.append(aNote.Name()); });
    }

    void TearDown() override { qunsetenv("ORVEX_VIDEO_WEB_HOST"); }

    Facade App;
    QStringList Heard;
};

// The second request arrives when the screen is already in landscape. Had it stored the
// orientation anew, closing would return to landscape and not to portrait. Replacing a video
// announces another opening but no closing.
TEST_F(VideoPlayers, ASecondVideoReplacesTheFirstAndClosingTurnsBackToBeforeTheFirst) {
    App.SendNotification(OrvexBikesNotes::OPEN_VIDEOPLAYER, QString("https://video.example.com/watch?v=one"));
    StepFrames(3);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    App.SendNotification(OrvexBikesNotes::OPEN_VIDEOPLAYER, QString("two"));
    StepFrames(3);
    // The first page must be gone, not just covered by the second.
    EXPECT_EQ(Scene::Root()->GetComponentsInChildren<WebPage>().size(), 1u);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);

    App.SendNotification(OrvexBikesNotes::BACK_PRESSED);
    StepFrames(2);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Scene::Find("WebView"));
    EXPECT_FALSE(FindShown("VideoPlayer"));
    EXPECT_EQ(Heard, (QStringList{OrvexBikesNotes::VIDEOPLAYER_OPENED, OrvexBikesNotes::VIDEOPLAYER_OPENED,
                                  OrvexBikesNotes::VIDEOPLAYER_CLOSED}));
}

// Opening and closing follow each other without a frame between them, so a page still due to be
// made must not appear later. The empty request comes first and leaves no notification behind.
TEST_F(VideoPlayers, AClosingBeforeThePageLoadsLeavesNothingAndEmptyRequestsAreIgnored) {
    App.SendNotification(OrvexBikesNotes::OPEN_VIDEOPLAYER, QString());
    App.SendNotification(OrvexBikesNotes::OPEN_VIDEOPLAYER, QString("one"));
    App.SendNotification(OrvexBikesNotes::BACK_PRESSED);
    StepFrames(3);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Scene::Find("WebView"));

    // A back key with nothing open is announced all the same.
    App.SendNotification(OrvexBikesNotes::BACK_PRESSED);
    EXPECT_EQ(Heard, (QStringList{OrvexBikesNotes::VIDEOPLAYER_OPENED, OrvexBikesNotes::VIDEOPLAYER_CLOSED,
                                  OrvexBikesNotes::VIDEOPLAYER_CLOSED}));
}

} // namespace
} // namespace Orvex::Testing
