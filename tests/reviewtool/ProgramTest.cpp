#include "tests/reviewtool/ReviewJourney.h"

#include "tests/support/PrivateDisplay.h"
#include "tests/support/Program.h"

namespace Orvex::Testing {
namespace {

using ReviewProgram = ReviewJourney;

/// What a picture of the desktop shows: where something is drawn, and how light that is on average.
struct DrawnPart {
    explicit DrawnPart(const QImage& aPicture) {
        constexpr int STEP = 4;
        constexpr int DARKEST_DRAWN = 24;
        int samples = 0;
        for (int y = 0; y < aPicture.height(); y += STEP)
            for (int x = 0; x < aPicture.width(); x += STEP)
                if (const int grey = qGray(aPicture.pixel(x, y)); grey > DARKEST_DRAWN) {
                    Area |= QRect(x, y, STEP, STEP);
                    Lightness += grey;
                    ++samples;
                }
        Lightness /= std::max(samples, 1);
    }

    QRect Area;
    int Lightness = 0;
};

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
    QImage picture;
    EXPECT_TRUE(tool.WaitUntil(
        [&] {
            const QImage previous = std::exchange(picture, display.Capture());
            return DrawnPart(picture).Lightness > 200 && picture == previous;
        },
        std::chrono::seconds(30)));
    SavePicture("review-tool/program", picture);
    const QRect window = DrawnPart(picture).Area;
    EXPECT_GE(window.width(), 1280) << "as wide as the smallest desktop that it is made for";
    EXPECT_GT(window.width(), window.height());
    EXPECT_TRUE(tool.Stop()) << tool.Log().toStdString();
}

} // namespace
} // namespace Orvex::Testing
