#include "tests/reviewtool/ReviewJourney.h"

#include "tests/support/PrivateDisplay.h"
#include "tests/support/Program.h"

namespace Orvex::Testing {
namespace {

using ReviewProgram = ReviewJourney;

// The program itself, as a reviewer starts it the day after signing in: on a desktop of its own, so that its window is
// the only one there.
TEST_F(ReviewProgram, TheProgramResumesTheSavedSignInInAWindowOnItsSideAndStopsCleanly) {
    Launch();
    SignIn("jonas.lind@example.com", "review-jonas");
    Quit();
    Service.ClearRequests();

    const PrivateDisplay display;
    Program tool("review-tool", {}, display.Environment());
    ASSERT_TRUE(tool.WaitUntil([&] { return Service.CountRequests("api/sessions") > 0; })) << tool.Log().toStdString();
    EXPECT_EQ(Service.CountRequests("api/login"), 0);
    EXPECT_EQ(Service.CountRequests("api/validatetoken"), 1);

    // The grey loading screen comes first, then the light session list, whose rows fade in.
    const QImage picture =
        display.CaptureSettled(tool, [](const QImage& aPicture) { return DrawnPart(aPicture).Lightness > 200; });
    ASSERT_FALSE(picture.isNull()) << "the session list shows";
    SavePicture("review-tool/program", picture);
    const QRect window = DrawnPart(picture).Area;
    EXPECT_GE(window.width(), 1280) << "as wide as the smallest desktop that it is made for";
    EXPECT_GT(window.width(), window.height());
    EXPECT_TRUE(tool.Stop()) << tool.Log().toStdString();
    for (const char* trace : {"CheckLoginStatus -> ", "User list updated"})
        EXPECT_FALSE(tool.Log().contains(trace)) << "trace lines wait for the debug logs";
}

} // namespace
} // namespace Orvex::Testing
