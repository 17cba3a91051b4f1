/*
 * Walks a reviewer through whole visits to the tool and leaves pictures of the screens on the way.
 * One visit rejects an item with drawn marks, one pages through earlier feedback, approves the
 * rest and closes the review, and one shows feedback under a very long name. Each begins with
 * Launch and SignIn and then acts through taps, drags and typing. Results are read from the
 * screen, from the client's records and from what the service has stored. The steps build on each
 * other, since the selected item and the open panels carry over from one to the next.
 */
#include "tests/reviewtool/ReviewJourney.h"

#include "tests/reviewtool/AnnotatedPicture.h"

#include "apps/review-tool/ApplicationFacade.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/view/ViewControllerMediator.h"

namespace Orvex::Testing {
namespace {

using ReviewTour = ReviewJourney;

constexpr char REVIEWER[] = "ines.varga@example.com";
constexpr char REVIEWER_PASSWORD[] = "review-ines";
constexpr char TRACK_PACK[] = "r-morvane-track";

TEST_F(ReviewTour, AReviewerRejectsAnItemWithMarksAndAComment) {
    Launch();
    WaitFor(ApplicationState::Login);
    Advance(1);
    Screenshot("review-login");

    SignIn(REVIEWER, REVIEWER_PASSWORD);
    Advance(1.5f);
    Screenshot("review-sessions");

    // Tapped here and not by OpenSession, so that a picture can be taken while the review opens.
    // OpenSession leaves the row alone once the loading panel covers it, and only waits.
    Tap("Session-" + QString(TRACK_PACK));
    StepFrames(20);
    Screenshot("review-opening");
    OpenSession(TRACK_PACK);
    Advance(2.5f);
    Screenshot("review-first-item");

    const auto session = Client().CurrentSession();
    ASSERT_GE(session->sessionItems.size(), 2u);
    const auto item = session->sessionItems[1];
    Tap("Item-" + item->_id);
    WaitFor("the second item", [&] { return Client().CurrentSessionItem()->_id == item->_id; });
    Tap("Review > Rear");
    Advance(1);
    Screenshot("review-side-view");

    // With the item list away, the bar at the top steps through the items.
    const auto* panel = FindShown("Review > LeftPanel");
    const auto* check = FindShown("Item-" + item->_id + " > Status Icon");
    ASSERT_TRUE(check) << "the item is approved already";
    // The distance between the check and its panel at rest; it must be the same while the panel
    // slides.
    const float checkInPanel = CentreOf(*check).x - CentreOf(*panel).x;
    // Recording starts here, so the offsets below can only come from the two taps on the toggle.
    const auto& offsets = Listen(ReviewToolNotes::APPLY_SCENE_IMAGE_OFFSET);
    Tap("Review > Toggle");
    ASSERT_FALSE(offsets.empty());
    // With the list away the picture is not shifted; once the list is back it is shifted by 190 to
    // the side, as checked below.
    EXPECT_EQ(offsets.back().Body(ReviewToolNotes::APPLY_SCENE_IMAGE_OFFSET), Vector2(0, 0));
    Tap("Review > Next");
    WaitFor("the third item", [&] { return Client().CurrentSessionItem() == session->sessionItems[2]; });
    Advance(1);
    Screenshot("review-list-closed");
    // Goes back from the third item to the second, which is the one to be rejected.
    Tap("Review > Previous");
    Tap("Review > Toggle");
    EXPECT_EQ(offsets.back().Body(ReviewToolNotes::APPLY_SCENE_IMAGE_OFFSET), Vector2(190, 0));
    // The items come back with their decisions' pictures, which are drawn all the way.
    WaitFor("the list to be nearly in", [&] { return panel->Offset().x > -50; });
    const QImage sliding = Screenshot("review-list-sliding");
    ASSERT_LT(panel->Offset().x, -1) << "the list is still sliding";
    const Vector2 checkCentre = CentreOf(*check);
    EXPECT_NEAR(checkCentre.x - CentreOf(*panel).x, checkInPanel, 0.5) << "the check slides with the list";
    // Screen points count their height from the bottom and picture rows from the top. In a picture
    // 720 high, a point at height 100 lies in row 619.
    const QColor drawn = sliding.pixelColor(int(checkCentre.x), sliding.height() - 1 - int(checkCentre.y));
    // Plenty of green with little red tells the check from a light background, which would be high
    // in both.
    EXPECT_TRUE(drawn.green() > 120 && drawn.red() < 110) << "the check is drawn: " << drawn.name().toStdString();
    WaitFor("the top bar to go", [] { return !FindShown("Review > TopPanel"); });

    Tap("RejectButton");
    // The question comes up only in some cases, such as changing an earlier decision, so it is
    // answered only if it is there.
    if (FindShown("Dialog"))
        AnswerDialog();
    WaitFor("the annotation dialog", [] { return FindShown("Annotation") != nullptr; });
    Advance(0.5f);
    const Element* snapshot = FindShown("SnapshotContainer");
    ASSERT_TRUE(snapshot);
    const auto* still = FindShown("Snapshot")->GetComponent<ImageElement>();
    EXPECT_NEAR(still->Width() / still->Height(), still->PictureSize().width() / still->PictureSize().height(), 0.01)
        << "the still of the bike keeps its shape";
    const Vector2 centre = CentreOf(*snapshot);
    // Points are on the screen with y pointing up, so the head lies 120 to the left of the
    // snapshot's centre and 40 above it.
    const Vector2 arrowHead = centre + Vector2(-120, 40);
    const Vector2 circleCentre = centre + Vector2(140, -60);
    Tap("ArrowTool");
    // The drag starts at the head of the arrow, and that is the point looked for in the stored
    // picture later.
    Drag(arrowHead, arrowHead + Vector2(150, 60));
    Tap("CircleTool");
    Drag(circleCentre, circleCentre + Vector2(60, 0));
    TypeInto("Annotation > Comment", "The slider sits too low; raise it to the frame line.");
    Screenshot("review-annotation");

    // The service may hold uploads already, so only the growth is checked.
    const size_t uploadsBefore = Service.Uploads().size();
    Tap("Annotation > Submit");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("Are you sure you want to submit this feedback?"));
    AnswerDialog();
    // The dialog closing is not enough: the activity must have ended too before the upload and the
    // new status are looked at.
    WaitFor("the decision to be stored", [&] { return !FindShown("Annotation") && !IsBusy(); });
    Advance(1);
    Screenshot("review-after-reject");

    const QStringList uploads = Service.Uploads();
    ASSERT_EQ(uploads.size(), uploadsBefore + 1) << "one picture, the snapshot, is kept";
    const QImage stored = DecodePicture(ReadFile(uploads.back()).value());
    // Saved before the checks, so there is a picture to look at when one of them fails.
    SavePicture("review-uploaded-snapshot", stored);
    ASSERT_FALSE(stored.isNull()) << "the service holds a JPEG";
    EXPECT_EQ(stored.size(), WindowSize) << "the snapshot is as large as the window";
    // The marks were made in screen points, while the stored picture has its own size and origin;
    // this converts one to the other by the snapshot's place on the screen.
    const auto inPicture = [&](Vector2 aScreen) { return InPicture(*snapshot, stored, aScreen); };
    EXPECT_TRUE(IsMarkedNear(stored, inPicture(arrowHead))) << "the arrow's head is where it was drawn";
    EXPECT_TRUE(IsMarkedNear(stored, inPicture(circleCentre + Vector2(30, 0))))
        << "the rim of a circle as wide as twice the drag";
    EXPECT_FALSE(IsMarkedNear(stored, inPicture(circleCentre))) << "the circle is a ring";

    // Read from the client again, rather than from the item taken before the decision, so that
    // this is the record as it stands now.
    const auto decided = Client().CurrentSession()->sessionItems[1];
    EXPECT_EQ(decided->GetSessionItemStatus(false), "External review rejected");
    EXPECT_EQ(decided->status.back().comment, "The slider sits too low; raise it to the frame line.");
    // The service's own last comment is compared with the client's, so a decision kept only in the
    // client would not pass.
    EXPECT_EQ(GetString(GetArray(Service.Session(TRACK_PACK), "sessionItems")[1]["status"].back(), "comment"),
              decided->status.back().comment);
}

TEST_F(ReviewTour, AReviewerPagesEarlierFeedbackApprovesAndClosesTheReview) {
    Launch();
    SignIn(REVIEWER, REVIEWER_PASSWORD);
    OpenSession(TRACK_PACK);
    // A copy of the list, so its order and items stay at hand through the later steps.
    const auto items = Client().CurrentSession()->sessionItems;

    // The first item carries her own earlier decision, with its snapshot.
    Tap("Item-" + items[0]->_id + " > Feedback Icon");
    WaitFor("the earlier feedback", [] { return FindShown("Review > Feedback") != nullptr; });
    Advance(1.5f);
    Screenshot("review-feedback-list");
    EXPECT_THAT(ShownTexts("Review > Feedback").join(" | ").toStdString(), testing::HasSubstr("1/1"));
    Tap("Review > Back");

    // Changing her decision asks first, then opens the dialog on the new annotation, after the earlier one.
    Tap("RejectButton");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("CHANGE TO OTHER DECISION"));
    AnswerDialog();
    WaitFor("the annotation dialog", [] { return FindShown("Annotation") != nullptr; });
    // One earlier annotation exists, so the new one is the second.
    EXPECT_EQ(FindShown("Annotation > Current")->GetComponent<TextElement>()->Text(), "2");
    TypeInto("Annotation > Comment", "Kept while paging");
    // Kept across the paging below, so that the same field is read before and after the earlier
    // annotation was shown.
    const auto* comment = Scene::Root()->findChild<QQuickItem*>("CommentText");
    ASSERT_EQ(comment->property("text").toString(), "Kept while paging");
    Tap("PreviousFeedback");
    // The image element can be on view before its picture is loaded, so both are waited for.
    WaitFor("the earlier snapshot", [] {
        const auto* earlier = FindShown("FeedbackImage");
        return earlier && earlier->GetComponent<ImageElement>()->HasPicture();
    });
    Screenshot("review-earlier-annotation");
    EXPECT_THAT(ShownTexts("Annotation").join(" | ").toStdString(), testing::HasSubstr("DONE"));
    Tap("NextFeedback");
    EXPECT_EQ(comment->property("text").toString(), "Kept while paging") << "the unsent comment comes back";
    Tap("Annotation > Cancel");
    WaitFor("the dialog to close", [] { return !FindShown("Annotation"); });

    // The panels keep their drags from the camera; over the bike it turns, but not while a dialog is up.
    const auto yaw = [] {
        return ReviewTool::ApplicationFacade::GetInstance()
            .RetrieveMediator<ReviewTool::View::Mediators::ViewControllerMediator>()
            ->Controller()
            ->ActiveCameraTransform()
            ->Yaw();
    };
    // Lets the camera come to rest, so that later movement does not blur the comparison.
    Advance(1);
    const float before = yaw();
    const Vector2 overPanel = CentreOf(*FindShown("Review > LeftPanel"));
    Drag(overPanel, overPanel + Vector2(150, 0), 0.5f);
    // Time for a late or gradual turn to show, so that an unchanged angle really means that the
    // drag was ignored.
    Advance(1);
    EXPECT_NEAR(yaw(), before, 0.01f) << "a drag over the item list";
    // The point 300 to the left of the right panel's centre is clear of that panel and over the
    // bike.
    const Vector2 overBike = CentreOf(*FindShown("Review > RightPanel")) - Vector2(300, 0);
    Tap("FinishButton");
    Drag(overBike, overBike + Vector2(150, 0), 0.5f);
    EXPECT_NEAR(yaw(), before, 0.01f) << "a drag while a question is up";
    // The second button declines to close the review, so it stays open for the steps below.
    AnswerDialog("Button2");
    Drag(overBike, overBike + Vector2(150, 0), 0.5f);
    Advance(1);
    // Either direction counts; the amount only has to be clearly more than the tolerance of 0.01
    // used above.
    EXPECT_GT(std::abs(yaw() - before), 5) << "a drag over the bike";

    // Approving an item without her decision posts at once.
    for (const auto& item : {items[1], items[2]}) {
        Tap("Item-" + item->_id);
        WaitFor("the item", [&] { return Client().CurrentSessionItem()->_id == item->_id; });
        Tap("ApproveButton");
        // Waits until the indicator is gone as well, so the next item is not tapped while the
        // decision is being sent.
        WaitFor(ApplicationState::Review);
    }
    EXPECT_EQ(Client().CurrentSession()->sessionItems[2]->GetSessionItemStatus(false), "External review approved");
    Screenshot("review-all-decided");

    Tap("FinishButton");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("Are you sure you want to close this session?"));
    // The default button confirms this time, where the earlier question was declined.
    AnswerDialog();
    WaitFor(ApplicationState::SessionList);
    // Asks the service and not the client, so the closing has to have been stored.
    EXPECT_NE(GetString(Service.Session(TRACK_PACK), "status"), "External review in progress");
    Advance(1.5f);
    Screenshot("review-sessions-after-close");
}

TEST_F(ReviewTour, EarlierFeedbackKeepsItsTextSizeBesideALongName) {
    // The first item's earlier decision comes from someone whose name is wider than the list.
    Json session = Service.Session(TRACK_PACK);
    for (Json& status : session["sessionItems"][0]["status"])
        status["creator"]["fullName"] = "Annemarie Konstanze Wittelsbach-Oberhauser de la Fuente-Vandenberghe";
    // Replaced before the launch, so that the tool gets the long name from its first request on.
    // The answer holds this one session in the usual envelope.
    Service.Replace("api/sessions", WriteJson(Json{{"status", "200"}, {"result", {{"sessions", {session}}}}}));
    Launch();
    SignIn(REVIEWER, REVIEWER_PASSWORD);
    OpenSession(TRACK_PACK);
    Tap("Item-" + Client().CurrentSession()->sessionItems[0]->_id + " > Feedback Icon");
    WaitFor("the earlier feedback", [] { return FindShown("Review > Feedback") != nullptr; });
    Advance(1.5f);
    Screenshot("review-feedback-long-name");
    // Makes sure that the name is on view; the check after it skips hidden texts and could pass
    // without having looked at it.
    EXPECT_THAT(ShownTexts("Review > Feedback").join(" | ").toStdString(), testing::HasSubstr("Wittelsbach"));
    // No label is excused, so a name cut short fails as much as a text drawn smaller.
    ExpectWholeTexts("Review > Feedback");
}

} // namespace
} // namespace Orvex::Testing
