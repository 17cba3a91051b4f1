/*
 * Checks the video screen from two sides: how the tiles divide the space under the header, and
 * which clicks lead to a note. The fixture loads the scene and finds its view. The layout test
 * fills and resizes that view directly, while the click test adds a Facade with proxy and mediator
 * and listens for what they send.
 */
#include "tests/support/Driver.h"

#include "baselib/logging/DebugLogger.h"
#include "baselib/ui/UICanvasScaler.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/media/MediaProxy.h"
#include "screens/configure/videos/BikeVideosMediator.h"

#include <QScopedValueRollback>

namespace Orvex::Testing {
namespace {

using Vosk::StageLib::Utilities::Logging::DebugLogger;
using namespace Bikes::View::Components;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::Model::Enums::ApplicationState;
using Bikes::View::Mediators::BikeVideosMediator;

class BikeVideos : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow(450, 800);
        LoadQml("import Orvex.Configure\nUICanvas { CanvasScaler {} BikeVideosScene {} }");
        View = Scene::FindOfType<BikeVideosView>();
        StepFrames();
    }

    // Replaces the tiles, resizes the view and returns the size of one cell. Lengths are given in
    // canvas units and multiplied by the UI scale for Resize. The header's height is added on top,
    // so that exactly the requested height is left for the tiles.
    Vector2 CellSizeWithTiles(int aCount, float aCanvasHeightBelowHeader) {
        View->MenuItems.assign(aCount, {});
        for (int i = 0; i < aCount; ++i)
            View->MenuItems[i].ID = "CAT-" + QString::number(i);
        View->Populate();
        const float scale = Vosk::StageLib::UI::UICanvasScaler::GetUIScale();
        const float header = Scene::Find<Element>("Header")->Height();
        View->Resize(720 * scale, (aCanvasHeightBelowHeader + header) * scale);
        return Scene::Find("BikeVideos")->GetComponentInChildren<GridView>()->GridGroup->CellSize();
    }

    // Keeps warnings from being thrown during a test and puts the earlier setting back when the
    // fixture is destroyed.
    const QScopedValueRollback<bool> _WarnOnly{DebugLogger::ThrowWarnings, false};
    BikeVideosView* View = nullptr;
};

TEST_F(BikeVideos, TheTilesShareTheHeightUnlessTheyWouldBeTooLow) {
    // Heights are rounded down: 1800 / 7 = 257.14 gives 257, which is still high enough. Nine
    // tiles would get 200, which is too low, so they take 300 instead, as does an empty list. The
    // 300 is thus a replacement and not a lower bound.
    const struct {
        int Count;
        float Height;
    } cases[] = {{3, 600}, {4, 450}, {9, 300}, {1, 1800}, {0, 300}, {7, 257}};
    for (const auto& test : cases) {
        const Vector2 cell = CellSizeWithTiles(test.Count, 1800);
        EXPECT_NEAR(cell.y, test.Height, 0.01f) << test.Count << " tiles";
        EXPECT_NEAR(cell.x, 720, 0.01f) << test.Count << " tiles";
    }
}

TEST_F(BikeVideos, ClicksAreTakenByTheirPrefix) {
    Facade app;
    app.RegisterProxy<Bikes::Model::Proxies::MediaProxy>();
    app.RegisterMediator<BikeVideosMediator>(View);
    std::vector<Notification> heard;
    for (const QString& name : QStringList{OrvexBikesNotes::OPEN_VIDEOPLAYER, OrvexBikesNotes::SET_APPLICATION_STATE})
        app.Observers(name).Add([&](const Notification& aNote) { heard.push_back(aNote); });

    // Two of these five names lead to a note. "VID-" counts only at the start, so the first two
    // names are ignored, and only the leading one is removed: "VID-abc-VID-1" gives "abc-VID-1".
    for (const char* name : {"PREVIEW-VID-x", "CAT-VID-y", "CAT-unknown", "BackToRangeButton", "VID-abc-VID-1"})
        View->OnClick(name);
    // Stops here on a wrong count, because the next lines index into the list.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Body(OrvexBikesNotes::SET_APPLICATION_STATE), ApplicationState::RangeMenu);
    EXPECT_EQ(heard[1].Body(OrvexBikesNotes::OPEN_VIDEOPLAYER), "abc-VID-1");
    EXPECT_EQ(DebugLogger::LastMessage, "HandleVideoItemClick: abc-VID-1");
}

} // namespace
} // namespace Orvex::Testing
