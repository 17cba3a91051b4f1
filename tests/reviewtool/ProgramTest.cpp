#include "tests/reviewtool/ReviewJourney.h"

#include "tests/support/Program.h"

namespace Orvex::Testing {
namespace {

using ReviewProgram = ReviewJourney;

// The program itself, as a reviewer starts it the day after signing in.
TEST_F(ReviewProgram, TheProgramResumesTheSavedSignInAndStopsCleanly) {
    Launch();
    SignIn("jonas.lind@example.com", "review-jonas");
    Quit();
    Service.ClearRequests();

    Program tool("review-tool");
    ASSERT_TRUE(tool.WaitUntil([&] { return Service.CountRequests("api/sessions") > 0; })) << tool.Log().toStdString();
    EXPECT_EQ(Service.CountRequests("api/login"), 0);
    EXPECT_EQ(Service.CountRequests("api/validatetoken"), 1);
    EXPECT_TRUE(tool.Stop()) << tool.Log().toStdString();
}

} // namespace
} // namespace Orvex::Testing
