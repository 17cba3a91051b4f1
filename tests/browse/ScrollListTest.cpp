/*
 * Checks the picker list by touch: taps, slow drags, flicks and single steps, each judged by the
 * row on which the list comes to rest. The fixture loads the list with eight rows and an inactive
 * stepping area on top, and writes the list's two events into one log, so that their order can be
 * compared as well. Positions are counted in rows, and dragging down by 100 pixels raises the
 * position by one.
 */
#include "tests/support/Driver.h"

#include "screens/browse/picker/ScrollList.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components::Settings;

/// Rows are 100 pixels high, and the centred one is at this point.
constexpr Vector2 CENTRE(60, 400);

class Picker : public testing::Test {
protected:
    void SetUp() override {
        // The height matters: the centred row lies in the middle of 800 pixels, where CENTRE has
        // its y of 400.
        ShowWindow(450, 800);
        List = LoadQml(R"(import Orvex.Browse
            Element {
                anchors.fill: parent
                ScrollList { id: picker; anchors.fill: parent; defaultRowHeight: 100; itemTemplate: Component { MarketRow {} } }
                PointerArea { name: "Stepper"; anchors.fill: parent; active: false; ListDragOverOne { list: picker; maxTime: 0.3 } }
            })")
                   ->GetComponentInChildren<ScrollList>();
        Fill(8);
        List->ItemSelected.Add([this](const ListItem& aItem) { Events.append("selected " + aItem.Label); });
        List->CurrentItemClicked.Add([this](const ListItem& aItem) { Events.append("clicked " + aItem.Label); });
    }

    // Labels count up from "0", so a label also tells the position of its row.
    void Fill(int aCount) const {
        std::vector<ListItem> items;
        for (int i = 0; i < aCount; ++i)
            items.push_back({QString::number(i), {}});
        List->SetItems(items);
    }

    // Lets two seconds pass so that snapping or coasting has ended. Each call therefore moves the
    // clock on.
    float RestingPosition() const {
        Advance(2);
        return List->ScrollPosition();
    }

    ScrollList* List = nullptr;
    QStringList Events;
};

TEST_F(Picker, ATapCentresARowWhichCanThenBeSelected) {
    TapAt(CENTRE + Vector2(0, 110));
    Advance(0.15f);
    // The row below 0 is 7, as the list wraps round. The short way runs down from 8 to 7, so
    // midway the position is above 7; the long way would pass through 1 to 6.
    EXPECT_GT(List->ScrollPosition(), 7) << "It goes the short way round";
    EXPECT_EQ(RestingPosition(), 7);
    TapAt(CENTRE);
    Tap("SelectButton");
    EXPECT_EQ(Events, (QStringList{"clicked 7", "selected 7"}));
    EXPECT_EQ(RestingPosition(), 7);
    EXPECT_FALSE(FindShown("SelectButton"));
    const auto* marker = FindShown("Selected");
    ASSERT_TRUE(marker);
    EXPECT_EQ(CentreOf(*marker).y, CENTRE.y);
}

TEST_F(Picker, ASlowDragSnapsAndAFlickCoastsToAWholeRow) {
    Press(CENTRE);
    MoveTo(CENTRE + Vector2(0, 130));
    StepFrames(3, 0);
    // Holding still lets the speed die away, so the 1.3 rows dragged snap back to 1 instead of
    // coasting on.
    Advance(0.5f);
    Release(CENTRE + Vector2(0, 130));
    EXPECT_EQ(RestingPosition(), 1);

    // 15 rows a second coast for 1.2 rows more.
    Drag(CENTRE, CENTRE + Vector2(0, 300), 0.2f);
    // From 1, the drag adds 3 rows and the coasting 1.2, which makes 5.2 and snaps to 5.
    EXPECT_EQ(RestingPosition(), 5);
    Tap("SelectButton");
    EXPECT_EQ(RestingPosition(), 5) << "The speed of the flick is not used again";
}

TEST_F(Picker, ShortAndEmptyListsStayPut) {
    // Starts from a row that the shorter lists do not have, so filling them must also bring the
    // position back to 0.
    List->SetScrollPosition(6, 0);
    for (const int count : {1, 0}) {
        Fill(count);
        Drag(CENTRE, CENTRE + Vector2(0, 170));
        TapAt(CENTRE + Vector2(0, 200));
        List->Step(1);
        EXPECT_EQ(RestingPosition(), 0);
    }
    EXPECT_EQ(List->CurrentItem(), nullptr);
}

TEST_F(Picker, ShortDragsStepByOneUntilALongOneTakesOver) {
    List->ButtonControl = true;
    Scene::Find("Stepper")->SetActive(true);
    // Shorter than the 0.3 s limit, so it counts as one step although it covers three rows; the 20
    // pixels below count as one step back.
    Drag(CENTRE, CENTRE + Vector2(0, 300), 0.1f);
    EXPECT_EQ(RestingPosition(), 1);
    Drag(CENTRE, CENTRE - Vector2(0, 20), 0.1f);
    EXPECT_EQ(RestingPosition(), 0);

    Press(CENTRE);
    // Holding for longer than the limit makes the stepping area give way. The same 300 pixels then
    // scroll three full rows.
    Advance(0.4f);
    MoveTo(CENTRE + Vector2(0, 300));
    Advance(0.5f);
    Release(CENTRE + Vector2(0, 300));
    EXPECT_EQ(RestingPosition(), 3);
    EXPECT_FALSE(FindShown("Stepper"));
}

} // namespace
} // namespace Orvex::Testing
