/*
 * Checks what the device layer passes to the desktop and to files. A DesktopRecorder created at
 * the start of a test notes opened addresses and launched programs, and can be told to refuse
 * them. Photos and analytics go through real files, which are then listed or read back.
 */
#include "platform/device/AnalyticsService.h"
#include "platform/device/Links.h"
#include "platform/device/Sharing.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/Sandbox.h"

namespace Orvex {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(Links, OnlyTheProductsSchemesReachTheDesktop) {
    DesktopRecorder desktop;
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "--help", ""})
        EXPECT_FALSE(OpenLink(link)) << link;
    EXPECT_TRUE(OpenLink("https://example.com/dealer?model=A B"));
    EXPECT_TRUE(OpenLink("tel://0123456"));
    EXPECT_THAT(desktop.Opened, ElementsAre("https://example.com/dealer?model=A%20B", "tel:0123456"));

    desktop.Accepts = false;
    EXPECT_FALSE(OpenLink("https://example.com/?token=secret"));
    // A refused address may hold private parameters, so its query must stay out of the log.
    EXPECT_FALSE(Sandbox::HasLogged("secret"));
}

TEST(Sharing, MailGetsItsTextsAsArgumentsAndPhotosNeverReplaceEachOther) {
    DesktopRecorder desktop;
    const QString picture = Folders::TemporaryCache() + "/screenshot.jpg";
    // The picture has not been written yet, so there is nothing to add.
    EXPECT_FALSE(Sharing::AddToPhotoLibrary(picture));
    ASSERT_TRUE(WriteFile(picture, "picture"));

    EXPECT_TRUE(Sharing::SendByMail(picture, "Mine; $(true)", ""));
    // The subject travels as one argument and no shell reads its special characters; the empty
    // body adds no argument.
    EXPECT_THAT(desktop.Launched,
                ElementsAre(ElementsAre("xdg-email", "--utf8", "--attach", picture, "--subject", "Mine; $(true)")));

    EXPECT_TRUE(Sharing::AddToPhotoLibrary(picture));
    EXPECT_TRUE(Sharing::AddToPhotoLibrary(picture));
    // Adding the same picture twice gives two files, so the second gets a name of its own.
    EXPECT_EQ(QDir(Folders::Pictures()).entryList(QDir::Files).size(), 2);
}

TEST(AnalyticsService, WritesOneLineAnEventOnceCollectionIsOn) {
    ASSERT_FALSE(AnalyticsService::CheckPrerequisites());
    AnalyticsService service;
    // Logged before collection is on, so it is dropped and does not show up among the two lines
    // below.
    service.LogEvent("Dropped", "Start", "");
    service.SetCollectionEnabled(true);
    service.LogEvent("AppStats", "FPS", 0.0);
    service.LogScreenView("two\nlines", "App");

    // Trimming removes the final line break, which would otherwise give an empty third entry. The
    // break inside the screen name is escaped in the JSON and does not split the event.
    const QList<QByteArray> lines = ReadFile(AnalyticsService::FilePath())->trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(WriteJson(ParseJsonObject(lines[0])["parameters"]), R"({"FPS":0.0})");
    EXPECT_EQ(GetString(ParseJsonObject(lines[1])["parameters"], "screen_name"), "two\nlines");
}

} // namespace
} // namespace Orvex
