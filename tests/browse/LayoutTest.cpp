/*
 * Checks how grids, images and page navigation place their content for a given screen and over
 * time. Scenes are loaded from QML, with the properties under test pasted into the markup, and the
 * results are read from the live elements. The grid tests share MakeGrid; the tables of cases
 * rebuild their scene for each row, so no row depends on the one before. The animated tests look
 * partway through a movement as well as at its end, because the order of the cards or pages can be
 * seen only there.
 */
#include "tests/support/Driver.h"

#include "platform/device/Screen.h"
#include "screens/browse/common/ImageScaler.h"
#include "screens/browse/grid/GridView.h"
#include "screens/browse/navigator/NavigatorView.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components;

// Builds a grid whose card template carries the given properties and fills it with cards named
// "0", "1" and so on. All cards are created first and handed to Populate as one list, whose order
// is the order of the animation.
GridView& MakeGrid(int aCards, const QByteArray& aCardProperties = {}) {
    auto& grid = *LoadQml(R"(import Orvex.Browse
        GridLayoutGroup {
            id: group
            GridView { gridGroup: group; gridViewItem: Component { Element { GridViewItem { )" +
                          aCardProperties + " } } } } }")
                      ->GetComponent<GridView>();
    std::vector<GridViewItem*> cards;
    for (int i = 0; i < aCards; ++i)
        cards.push_back(grid.CreateItem(QString::number(i)));
    grid.Populate(cards);
    return grid;
}

TEST(GridView, TakesItsColumnsAndCellsFromTheScreen) {
    const QByteArray flexible = "preferredColSize: Qt.point(2, 3); maxColSize: Qt.point(3, 4)";
    // In portrait the x of the column points counts, in landscape the y: 1080 gives 3 columns of
    // 360, 1920 gives 4 of 480, and 300 gives the preferred 2 of 150. Sizes are rounded down: 1081
    // / 2 gives 540, and 540 * 100 / 320 = 168.75 gives 168.
    const struct {
        QSize Screen;
        QByteArray Card;
        int Columns;
        Vector2 Cell;
    } cases[] = {
        {{1080, 1920}, flexible, 3, {360, 360}},
        {{1920, 1080}, flexible, 4, {480, 480}},
        {{300, 600}, flexible, 2, {150, 150}},
        {{1081, 1920}, "preferredColSize: Qt.point(3, 3); preferredSize: Qt.size(320, 100)", 2, {540, 168}},
        {{1080, 1920}, "preferredSize: Qt.size(0, 100)", 1, {100, 100}},
    };
    for (const auto& test : cases) {
        // The screen is sized before the grid is made, as the columns are read straight after
        // MakeGrid without a frame in between.
        Screen::Resize(test.Screen.width(), test.Screen.height());
        const GridLayoutGroup& cells = *MakeGrid(1, test.Card).GridGroup;
        EXPECT_EQ(cells.Columns(), test.Columns) << test.Card.data();
        EXPECT_EQ(cells.CellSize(), test.Cell) << test.Card.data();
    }
}

TEST(GridView, CardsComeInOrderAndGoInReverseBeforeTheGridReportsHidden) {
    GridView& grid = MakeGrid(10);
    int reports = 0;
    grid.Hidden.Add([&] { ++reports; });
    const auto alpha = [&](const char* aName) { return grid.GetItemByName(aName)->Alpha(); };

    grid.Show(0, 0);
    Advance(0.1f);
    EXPECT_EQ(alpha("0"), 1);
    EXPECT_EQ(alpha("9"), 0);
    Advance(0.1f);

    grid.Hide(0, 0);
    Advance(0.05f);
    // Early in the hide the last card is already gone while the first is untouched, so the order
    // now runs from the end.
    EXPECT_EQ(alpha("0"), 1);
    EXPECT_EQ(alpha("9"), 0);
    EXPECT_EQ(reports, 0);
    Advance(0.1f);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(grid.Object()->IsActive());

    grid.Dispose();
    grid.Show(0, 0);
    // No time passes before the check, so an empty grid must report within this call, in spite of
    // the 0.3 given.
    grid.HideFast(0.3f, 0);
    EXPECT_EQ(reports, 2) << "An empty grid has nothing to wait for";
}

TEST(ImageScaler, CoversTheArea) {
    // Covering takes the larger side ratio over the smaller: 1920 / 1080 over 1080 / 1920 is
    // 3.1605. The UI scales multiply the result, but without target sizes the scale stays 1 even
    // with uiScaleX at 2.
    const struct {
        QSize Screen;
        QByteArray Scaler;
        Vector2 Scale;
    } cases[] = {
        {{1080, 1920}, "targetWidth: 1920; targetHeight: 1080", Vector2(3.1605f)},
        {{800, 800}, "targetWidth: 50; targetHeight: 50; uiScaleX: 2; uiScaleY: 3", {2, 3}},
        {{1080, 1920}, "targetWidth: 1920; targetHeight: 1080; allowScaleAllRatios: false", {1, 1}},
        {{800, 400}, "targetWidth: 200; targetHeight: 100; textureSize: 400", {4, 2}},
        {{800, 400}, "uiScaleX: 2", {1, 1}},
    };
    for (const auto& test : cases) {
        // The image first settles on a square screen, so the check covers a scaler that follows a
        // later resize and not just one that reads the size at its start.
        Screen::Resize(640, 640);
        auto* image = LoadQml("import Orvex.Browse\nImageElement { ImageScaler { " + test.Scaler + " } }");
        StepFrames(5);
        Screen::Resize(test.Screen.width(), test.Screen.height());
        StepFrames();
        EXPECT_LT(glm::distance(image->GetComponent<Element>()->LocalScale(), test.Scale), 1e-3f) << test.Scaler.data();
    }
}

TEST(NavigatorView, SlidesOnePageAtATimeAndStopsAtItsEnds) {
    ShowWindow();
    auto& navigator = *LoadQml(R"(import Orvex.Browse
        Element {
            NavigatorView { backButton: back; forwardButton: forward; headerLabel: label; items: [a, b, c] }
            Element { name: "A"; active: false; NavigatorViewItem { id: a; title: "First" } }
            Element { name: "B"; active: false; NavigatorViewItem { id: b; title: "Second" } }
            Element { name: "C"; active: false; NavigatorViewItem { id: c; title: "Third" } }
            Label { id: label }
            IconButton { id: back; name: "Back" }
            IconButton { id: forward; name: "Forward"; x: 100 }
        })")
                           ->GetComponent<NavigatorView>();
    StepFrames();
    navigator.OnBack();
    EXPECT_FALSE(FindShown("Back"));

    Tap("Forward");
    // Called while the slide to the second page is running, this has to be dropped; otherwise the
    // title below would be "Third".
    navigator.OnForward();
    Advance(0.1f);
    EXPECT_LT(FindShown("A")->Offset().x, 0);
    EXPECT_GT(FindShown("B")->Offset().x, 0);
    Advance(0.5f);
    EXPECT_EQ(ShownTexts(), QStringList{"Second"});
    EXPECT_FALSE(FindShown("A"));

    // The first round reaches the third page and the second has nowhere to go. If the position ran
    // past the end, the tap on Back would lead to "Third" instead of "Second".
    for (int i = 0; i < 2; ++i) {
        navigator.OnForward();
        Advance(0.5f);
    }
    EXPECT_FALSE(FindShown("Forward"));
    Tap("Back");
    Advance(0.5f);
    EXPECT_EQ(ShownTexts(), QStringList{"Second"});
    EXPECT_EQ(FindShown("B")->Offset().x, 0);
}

} // namespace
} // namespace Orvex::Testing
