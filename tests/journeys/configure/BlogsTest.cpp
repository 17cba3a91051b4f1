#include "tests/journeys/support/ConfiguratorJourney.h"

namespace Orvex::Testing {
namespace {

class Blogs : public ConfiguratorJourney {};

TEST_F(Blogs, TheStoriesOpenEmptyUnderTheirHeaderAndCloseToTheHomeMenu) {
    ReachHome();
    Tap("BLOGS");
    WaitFor(ApplicationState::Blogs);
    Advance(1.2f);
    Screenshot("configure/50-blogs");
    EXPECT_EQ(ShownTexts("Blogs > HeaderText"), QStringList{"STORIES"});
    Tap("Blogs > CloseButton");
    WaitFor(ApplicationState::RangeMenu);
    Advance(1);
    EXPECT_FALSE(FindShown("Blogs"));
}

} // namespace
} // namespace Orvex::Testing
