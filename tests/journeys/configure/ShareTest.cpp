/*
 * Shares a picture of the bike and checks the file, the notes to the targets and the dialog
 * itself. The first test goes through the shop list, compares the camera before and after, and
 * reads the saved photo back from the pictures folder. The second sends the SHARE note directly
 * and looks at the preview and the layout in German.
 */
#include "tests/journeys/configure/ConfigureJourney.h"

#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/ui/ImageElement.h"

#include <QDir>

namespace Orvex::Testing {
namespace {

class Share : public ConfigureJourney {
protected:
    // Needs the share dialog on the screen. The picture belongs to the dialog's image, so keep a
    // value such as its cache key to compare one opening with another.
    static const QImage& Preview() { return qobject_cast<ImageElement*>(FindShown("ShareDialog > Image"))->Picture(); }

    static QStringList Photos() { return QDir(Folders::Pictures()).entryList({"*.jpg"}, QDir::Files); }

    // Compared member by member without tolerance, so even a slight drift of the camera makes two
    // poses differ.
    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
        float FieldOfView;
        bool operator==(const Pose&) const = default;
    };

    static Pose CameraPose() {
        const Camera& camera = *View().ActiveRenderCamera();
        return {camera.Node().LocalPosition(), camera.Node().LocalRotation(), camera.FieldOfView()};
    }
};

TEST_F(Share, AStampedPictureWithoutInterfaceLandsInThePhotoLibraryAndTheCameraStays) {
    const auto& saved = Listen(OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY);
    const auto& mailed = Listen(OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL);
    Explore("Quessar", {2400, 1350});
    Tap("ConfigureButton");
    Advance(1.5f);
    // Taken after the move into the configure menu has settled, otherwise the camera's own motion
    // would show up as a difference.
    const Pose before = CameraPose();
    Tap("ShopListButton");
    Advance(1.5f);
    Tap("ShopList > ShareButton");
    Look("30-share-dialog");
    EXPECT_EQ(CameraPose(), before);
    EXPECT_EQ(ShownTexts("ShareDialog > HeaderText"), QStringList{"SHARE YOUR BIKE"});

    Tap("ShareDialog > PhotoLibraryButton");
    Advance(0.8f);
    ASSERT_EQ(Photos().size(), 1);
    // An unreadable file becomes empty data, so the test fails at the size check below and not on
    // a missing value.
    const QImage photo = DecodePicture(ReadFile(Folders::Pictures() + '/' + Photos().first()).value_or(""));
    SavePicture("configure/31-shared-photo", photo);
    // The window of 2400x1350 is reduced to a width of 2048 in the same proportions: 1350 * 2048 /
    // 2400 = 1152.
    EXPECT_EQ(photo.size(), QSize(2048, 1152));
    Answer(true);

    // The same bytes go to every target, and the dialog stays open for the next.
    Tap("ShareDialog > EmailButton");
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_EQ(mailed.size(), 1u);
    EXPECT_EQ(saved[0].Body(OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY),
              mailed[0].Body(OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL));
    Tap("ShareDialog > CloseButton");
    Advance(1);
    EXPECT_FALSE(FindShown("ShareDialog"));
    EXPECT_EQ(CameraPose(), before);
}

TEST_F(Share, UprightInGermanEachOpeningTakesANewPicture) {
    ReachHome();
    ChangeMarket("de-DE");
    Explore("Quessar", {450, 800});
    Send(OrvexBikesNotes::SHARE);
    Look("32-share-upright-german");
    // Each newly made QImage has its own cache key, so two pictures can be told apart even if the
    // bike looks the same in both.
    const qint64 firstKey = Preview().cacheKey();
    EXPECT_EQ(Preview().size(), QSize(450, 800));
    Tap("ShareDialog > CloseButton");
    Advance(1);
    Send(OrvexBikesNotes::SHARE);
    Advance(1.6f);
    EXPECT_NE(Preview().cacheKey(), firstKey);
    Tap("ShareDialog > CloseButton");
    Advance(1);

    // The small phone either way up, and a tablet: every target stays whole on the screen.
    for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(1024, 1366)}) {
        const QString name = QString("33-share-german-%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        ShowWindow(size.width(), size.height());
        Advance(1);
        Send(OrvexBikesNotes::SHARE);
        Look(name);
        for (const char* target : {"DefaultappButton", "EmailButton", "TwitterButton", "FacebookButton",
                                   "WhatsappButton", "PhotoLibraryButton", "CloseButton"}) {
            const auto* button = FindShown(QString("ShareDialog > ") + target);
            ASSERT_TRUE(button) << target;
            const QRectF area = button->mapRectToScene(button->boundingRect());
            // The whole button has to lie within the window, not just its centre. The name of the
            // target is added to the message, as the loop would not reveal which one failed.
            EXPECT_TRUE(QRectF(0, 0, size.width(), size.height()).contains(area)) << target;
        }
        Tap("ShareDialog > CloseButton");
        Advance(1);
    }
}

} // namespace
} // namespace Orvex::Testing
