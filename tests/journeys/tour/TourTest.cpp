#include "tests/journeys/configure/ConfigureJourney.h"

namespace Orvex::Testing {
namespace {

/// The main journey, by the pointer alone. Its pictures are what a machine without a display gets to see.
class Tour : public ConfigureJourney {
protected:
    void Picture(const QString& aName) {
        Advance(2);
        Screenshot(QString("%1-%2").arg(++_Count, 2, 10, QChar('0')).arg(aName));
    }

    void WaitUntilShown(const QString& aPath) const {
        WaitFor(aPath, [&] { return FindShown(aPath) && FindShown(aPath)->AcceptsInput(); });
    }

private:
    int _Count = 0;
};

TEST_F(Tour, FromHomeToTheShopList) {
    WindowSize = {900, 1600};
    ReachHome();
    WaitUntilShown("RANGE");
    Picture("home");

    Tap("RANGE");
    WaitUntilShown("CATEGORY-ADVENTURE");
    Picture("range");

    Tap("CATEGORY-ADVENTURE");
    WaitUntilShown("SELECT-Quessar");
    Picture("category");

    Host.StallHalfway("Quessar.glb");
    Tap("DOWNLOAD-Quessar");
    WaitFor("the ring to fill", [] { return Text("DownloadText").section(' ', 0, 0).toInt() > 10; });
    Picture("download");
    Host.ClearFaults();
    WaitFor(ApplicationState::Explore);

    PressKey(Qt::Key_R, Qt::ControlModifier);
    Advance(1);
    Tap("BikeSelector > Quessar 1100 Trail");
    Picture("showroom");

    OpenCategory("luggage");
    Toggle(SIDE_CASES);
    Consent();
    Toggle(TOP_CASE);
    Consent();
    Tap(QString(SIDE_CASES) + " > Label");
    Picture("accessories");

    OpenCategory("Colour");
    Tap("quessar-trail:fjord-blue");
    Picture("paint");

    Tap("ShopListButton");
    Picture("shop-list");
    EXPECT_THAT(Bike().Accessories.IDs(), ElementsAre(CASE_MOUNTS, SIDE_CASES, RACK, TOP_CASE));
    EXPECT_EQ(Bike().Color->ID, "fjord-blue");
    EXPECT_EQ(Text("ModelName"), "QUESSAR 1100 TRAIL");
    EXPECT_EQ(Text("TotalAmount"), Total());
}

} // namespace
} // namespace Orvex::Testing
