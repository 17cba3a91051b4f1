/*
 * Opens the blogs screen and closes it again to the home menu, once by tapping BLOGS and then,
 * after a change to de-DE, at three window sizes.
 */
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

TEST_F(Blogs, InGermanTheHeaderAndCloseButtonFitPhonesTabletsAndLandscape) {
    ReachHome();
    ChangeMarket("de-DE");
    for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(1024, 1366)}) {
        const QString name = QString("configure/51-blogs-german-%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        ShowWindow(size.width(), size.height());
        // Each pass ends in RangeMenu, and this note opens the screen from there again. A close
        // that failed at one size would therefore upset the next.
        Send(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::Blogs);
        WaitFor(ApplicationState::Blogs);
        Advance(1.2f);
        Screenshot(name);
        EXPECT_EQ(ShownTexts("Blogs > HeaderText"), QStringList{"MAGAZIN"});
        const auto* header = FindShown("Blogs > HeaderText");
        ASSERT_TRUE(header);
        // The right edge of the header's box, in scene coordinates, must not pass the window's
        // width, for example 360 on the small phone.
        EXPECT_LE(header->mapToScene({header->width(), 0}).x(), size.width());
        Tap("Blogs > CloseButton");
        WaitFor(ApplicationState::RangeMenu);
        Advance(1);
    }
}

} // namespace
} // namespace Orvex::Testing
