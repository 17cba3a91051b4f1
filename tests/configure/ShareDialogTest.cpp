/*
 * Tests the size of the shared picture, the place of the logo on it, and the dialog that hands the
 * picture to its targets. The fixture registers the mediator with a facade of its own and records
 * the notifications that the dialog's buttons lead to. Open gives the mediator a picture directly,
 * so sending, encoding and closing can be tested without taking one.
 */
#include "tests/configure/Clicks.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "platform/media/Pictures.h"
#include "screens/configure/share/ShareDialogMediator.h"
#include "screens/configure/share/ShareScreenshot.h"

#include <QScopedValueRollback>

namespace Orvex::Testing {
namespace {

using Vosk::StageLib::Utilities::Logging::DebugLogger;
using namespace Bikes::View::Components;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::View::Mediators::ShareDialogMediator;

// The longer side is brought down to 2048 and the other follows, rounded up: 1440 * 2048 / 2960 =
// 996.3 becomes 997. Smaller screens are not enlarged.
TEST(SharePicture, KeepsTheScreensShapeWithNoSideAbove2048Pixels) {
    const struct {
        QSize Screen;
        QSize Picture;
    } cases[] = {
        {{2960, 1440}, {2048, 997}},  {{1440, 2960}, {997, 2048}},  {{1920, 1080}, {1920, 1080}},
        {{2048, 2048}, {2048, 2048}}, {{4096, 4096}, {2048, 2048}}, {{1000, 5000}, {410, 2048}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ShareImageSize(test.Screen), test.Picture) << test.Screen.width() << " x " << test.Screen.height();
}

// For a height of 1080 the logo is 216 high and 470 * 216 / 160 = 634.5, so 635 wide. In a picture
// 450 wide it may take 450 - 2 * 40 = 370, and its height follows as 160 * 370 / 470 = 126.
TEST(SharePicture, TheLogoStandsAtTheTopLeftAFifthOfThePictureHigh) {
    EXPECT_EQ(LogoPlace({1920, 1080}, {470, 160}), QRect(40, 20, 635, 216));
    EXPECT_EQ(LogoPlace({1920, 1080}, {100, 100}), QRect(40, 20, 216, 216));
    EXPECT_EQ(LogoPlace({450, 800}, {470, 160}), QRect(40, 20, 370, 126)) << "Cut off at the right";
    // A logo without a size gives an empty place, with no division by its height.
    EXPECT_TRUE(LogoPlace({1920, 1080}, {}).isEmpty());
}

class ShareDialogs : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow(800, 450);
        LoadQml("import Orvex.Configure\nUICanvas { CanvasScaler {} ShareDialogScene {} }");
        View = Scene::FindOfType<ShareDialog>();
        Mediator = App.RegisterMediator<ShareDialogMediator>(View);
        for (const QString& name :
             QStringList{OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL, OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY,
                         OrvexBikesNotes::HIDE_SHARE_DIALOG})
            App.Observers(name).Add([this](const Notification& aNote) { Heard.push_back(aNote); });
        StepFrames();
    }

    /// The dialog as the mediator shows it, with a picture that needs no camera.
    void Open(const QImage& aPicture) {
        // The picture is set before the dialog is switched on and shown, and the wait outlasts the
        // opening animation.
        Mediator->SetTexture(aPicture);
        View->Object()->SetActive(true);
        View->SetVisibleButtons({ShareDialog::BUTTON_EMAIL, ShareDialog::BUTTON_PHOTOLIBRARY});
        View->Show(0.3f, 0);
        Advance(1.2f);
    }

    static QImage Red() {
        QImage picture(64, 36, QImage::Format_RGB888);
        picture.fill(Qt::red);
        return picture;
    }

    // The dialog warns of what it cannot do, and nothing here stands in for the bike.
    const QScopedValueRollback<bool> _WarnOnly{DebugLogger::ThrowWarnings, false};
    Facade App;
    ShareDialog* View = nullptr;
    ShareDialogMediator* Mediator = nullptr;
    std::vector<Notification> Heard;
};

TEST_F(ShareDialogs, WithoutACameraNoPictureIsTakenAndTheDialogStaysClosed) {
    App.SendNotification(OrvexBikesNotes::SHOW_SHARE_DIALOG, Bikes::Model::VO::ShareImageVO{});
    Advance(1);
    EXPECT_FALSE(FindShown("ShareDialog"));
    EXPECT_TRUE(Mediator->Texture().isNull());
    // The warning is the only trace of the refused request, and it can be read here because
    // warnings do not throw in this fixture.
    EXPECT_EQ(DebugLogger::LastMessage, "No camera provided.");
}

TEST_F(ShareDialogs, EveryTargetGetsTheSameJpegAndClosingDropsIt) {
    Open(Red());
    EXPECT_EQ(View->Swipe(), ShareDialog::SWIPE_AMOUNT);
    EXPECT_FALSE(FindShown("ShareDialog > FacebookButton"));
    Click("ShareDialog > EmailButton");
    Click("ShareDialog > PhotoLibraryButton");
    ASSERT_EQ(Heard.size(), 2u);
    const auto first = Heard[0].Body(OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL);
    const auto second = Heard[1].Body(OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY);
    // Equal addresses show that both byte arrays share one buffer, which equal contents would not
    // prove.
    EXPECT_EQ(first.constData(), second.constData()) << "Encoded twice";
    // JPEG is lossy, so the red is checked against a bound and not for 255.
    EXPECT_GT(DecodePicture(first).pixelColor(32, 18).red(), 240);

    // Another picture is encoded anew.
    Mediator->SetTexture(Red().mirrored());
    // The first array is still held, so its buffer cannot be reused and a new address does mean a
    // new encoding.
    EXPECT_NE(Mediator->ImageData().constData(), first.constData());

    Click("ShareDialog > CloseButton");
    Advance(1);
    EXPECT_EQ(Heard.back().Name(), OrvexBikesNotes::HIDE_SHARE_DIALOG);
    EXPECT_FALSE(FindShown("ShareDialog"));
    EXPECT_EQ(View->Swipe(), 0);
    // Closing also lets go of the picture and its encoded bytes, not just of the view.
    EXPECT_TRUE(Mediator->Texture().isNull());
    EXPECT_TRUE(Mediator->ImageData().isEmpty());
}

} // namespace
} // namespace Orvex::Testing
