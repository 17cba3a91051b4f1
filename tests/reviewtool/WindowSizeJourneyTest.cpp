#include "tests/reviewtool/ReviewJourney.h"

#include "platform/ui/Element.h"
#include "reviewtool/client/ReviewManagementProxy.h"

#include <QQuickWindow>

namespace Orvex::Testing {
namespace {

constexpr char REVIEWER[] = "ines.varga@example.com";
constexpr char REVIEWER_PASSWORD[] = "review-ines";
constexpr char TRACK_PACK[] = "r-morvane-track";

/// Every screen at the desktop sizes that the tool is used at, from a small laptop to a full-HD monitor.
class WindowSizeJourney : public ReviewJourney, public testing::WithParamInterface<QSize> {
protected:
    QString Named(const QString& aScreen) const {
        return aScreen + "-" + QString::number(GetParam().width()) + "x" + QString::number(GetParam().height());
    }

    /// Fails for each of the shown elements that reaches past the window, where its edge would be cut off.
    static void ExpectInsideWindow(const QStringList& aPaths) {
        const QRectF window(QPointF(), Scene::Root()->window()->size());
        for (const QString& path : aPaths) {
            const Element* element = FindShown(path);
            ASSERT_TRUE(element) << path.toStdString();
            const QRectF box = element->mapRectToScene(element->boundingRect());
            EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                << path.toStdString() << " spans " << box.x() << "," << box.y() << " " << box.width() << "x"
                << box.height();
        }
    }
};

TEST_P(WindowSizeJourney, EveryScreenFitsTheWindow) {
    WindowSize = GetParam();
    Launch();
    WaitFor(ApplicationState::Login);
    Advance(1);
    Screenshot(Named("review-size-login"));
    ExpectInsideWindow({"Login > Email", "Login > Password", "LoginButton"});

    SignIn(REVIEWER, REVIEWER_PASSWORD);
    Advance(1.5f);
    Screenshot(Named("review-size-sessions"));
    ExpectInsideWindow({"Session-" + QString(TRACK_PACK), "Hamburger"});
    // A description says more than its row has room for where the window is narrow.
    ExpectWholeTexts("SessionList", {"Description"});

    OpenSession(TRACK_PACK);
    Advance(2.5f);
    Screenshot(Named("review-size-item"));
    ExpectInsideWindow({"Review > LeftPanel", "Review > RightPanel", "RejectButton", "ApproveButton", "FinishButton"});
    ExpectWholeTexts("Review > ItemList");

    Tap("RejectButton");
    if (FindShown("Dialog"))
        AnswerDialog();
    WaitFor("the annotation dialog", [] { return FindShown("Annotation") != nullptr; });
    Advance(1);
    Screenshot(Named("review-size-annotation"));
    ExpectInsideWindow({"SnapshotContainer", "ArrowTool", "CircleTool", "Annotation > Comment", "Annotation > Submit",
                        "Annotation > Cancel"});
    Tap("Annotation > Cancel");
    WaitFor("the dialog to close", [] { return !FindShown("Annotation"); });
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, WindowSizeJourney,
                         testing::Values(QSize(1280, 720), QSize(1024, 768), QSize(1920, 1080)),
                         [](const testing::TestParamInfo<QSize>& aInfo) {
                             return std::to_string(aInfo.param.width()) + "x" + std::to_string(aInfo.param.height());
                         });

} // namespace
} // namespace Orvex::Testing
