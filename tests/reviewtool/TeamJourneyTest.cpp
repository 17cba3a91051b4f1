/*
 * Plays whole journeys through the running tool against the sample service: naming an approver and
 * a reviewer, showing a name that contains markup, and sending a decision again after the service
 * was down. Each journey launches the tool, signs in and acts through taps on named elements.
 * Results are checked on both sides, in what the screen shows and in what the service has stored
 * or been asked for. Answers arrive later than the taps that cause them, so the steps wait for a
 * condition before they go on.
 */
#include "tests/reviewtool/ReviewJourney.h"

#include "platform/storage/Json.h"
#include "reviewtool/client/ReviewManagementProxy.h"

#include <QQuickItem>

namespace Orvex::Testing {
namespace {

using TeamJourney = ReviewJourney;

constexpr char LAUNCH_COLOURS[] = "r-ardessa-colours";

/// Chooses the entry of that name in the dialog's drop-down, and confirms.
void Choose(const QString& aName) {
    // The drop-down is recognised by having both a current index and a model. If several items
    // matched, the last would be used.
    QQuickItem* dropdown = nullptr;
    for (QQuickItem* item : Scene::Find("Dialog")->findChildren<QQuickItem*>())
        if (item->property("currentIndex").isValid() && item->property("model").isValid())
            dropdown = item;
    ASSERT_TRUE(dropdown);
    const QStringList names = dropdown->property("model").toStringList();
    // indexOf gives -1 for a name that is not offered, so the test stops here and lists the names
    // that are.
    ASSERT_TRUE(names.contains(aName)) << names.join(", ").toStdString();
    // This selects the entry and leaves the dialog open; the callers close it with AnswerDialog.
    dropdown->setProperty("currentIndex", names.indexOf(aName));
}

TEST_F(TeamJourney, AManagerNamesTheApproverAndTheApproverTheReviewer) {
    Launch();
    SignIn("tomas.brandt@example.com", "manage-tomas");
    Advance(1.5f);
    Screenshot("review-manager-sessions");
    // With all the manager's columns, the dates and names break onto two lines to leave the titles their room.
    ExpectWholeTexts("SessionList", {"Description"});
    EXPECT_THAT(ShownTexts("Session-" + QString(LAUNCH_COLOURS)).join(" | ").toStdString(),
                testing::HasSubstr("Not assigned"))
        << "the review has no reviewer yet";

    Tap("Session-" + QString(LAUNCH_COLOURS) + " > ApproverButton");
    WaitFor("the choice", [] { return FindShown("Dialog") != nullptr; });
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("Please select an approver for this session item:"));
    Choose("Anouk Haas");
    Advance(0.5f);
    Screenshot("review-choose-approver");
    // Listening has to begin before the dialog is answered, or the note about the assignment could
    // pass unheard.
    const auto& assigned = Listen(ReviewToolNotes::SESSION_USER_ASSIGNED);
    AnswerDialog();
    WaitFor("the assignment", [&] { return !assigned.empty(); });
    WaitFor(ApplicationState::SessionList);
    // Read from the service's own record, so the name is known to be stored and not merely shown.
    EXPECT_EQ(GetString(GetObject(Service.Session(LAUNCH_COLOURS), "approver"), "fullName"), "Anouk Haas");

    Tap("Hamburger");
    Tap("TopMenu > Logout");
    AnswerDialog();
    // A review is listed for an approver only once she is named in it, so the row tapped next
    // depends on the assignment above.
    SignIn("anouk.haas@example.com", "approve-anouk");
    Tap("Session-" + QString(LAUNCH_COLOURS) + " > ReviewerButton");
    WaitFor("the choice", [] { return FindShown("Dialog") != nullptr; });
    Choose("Jonas Lind");
    AnswerDialog();
    // Waits for the stored record rather than a note, and only then for the list to be back.
    WaitFor("the reviewer", [&] {
        return GetString(GetObject(Service.Session(LAUNCH_COLOURS), "reviewer"), "fullName") == "Jonas Lind";
    });
    WaitFor(ApplicationState::SessionList);
    Advance(1.5f);
    Screenshot("review-approver-sessions");
    EXPECT_THAT(ShownTexts("Session-" + QString(LAUNCH_COLOURS)).join(" | ").toStdString(),
                testing::HasSubstr("Jonas Lind"));
}

TEST_F(TeamJourney, NamesFromTheServiceAreOfferedAsTheyAreWritten) {
    // A name that a picture would be fetched for, if it were read as markup.
    const QString name = "<img src=\"" + Service.ServiceRoot() + "/files/peek.png\">Ada";
    // Stands in for the real user list with the same envelope and a single approver, so the
    // drop-down has just this name to offer.
    Service.Replace(
        "api/users",
        WriteJson(
            Json{{"status", "200"},
                 {"result",
                  {{"users",
                    Json::array({{{"_id", "u-ada"}, {"fullName", name}, {"role", Json::array({"approver"})}}})}}}}));
    Launch();
    SignIn("tomas.brandt@example.com", "manage-tomas");
    Tap("Session-" + QString(LAUNCH_COLOURS) + " > ApproverButton");
    WaitFor("the choice", [] { return FindShown("Dialog") != nullptr; });
    QObject* popup = nullptr;
    for (QQuickItem* item : Scene::Find("Dialog")->findChildren<QQuickItem*>())
        if (item->property("popup").isValid())
            popup = item->property("popup").value<QObject*>();
    ASSERT_TRUE(popup);
    // The names are listed in the popup, so it has to be open for a while before a count of zero
    // requests means anything.
    QMetaObject::invokeMethod(popup, "open");
    Advance(1);
    EXPECT_EQ(Service.CountRequests("peek.png"), 0);
    AnswerDialog("Button2");
}

TEST_F(TeamJourney, ADecisionThatTheServiceMissesKeepsTheDrawingAndIsStoredOnceWhenSentAgain) {
    WindowSize = QSize(1024, 768);
    Launch();
    SignIn("ines.varga@example.com", "review-ines");
    OpenSession("r-quessar-touring");
    Advance(2.5f);
    Screenshot("review-tablet-item");

    Tap("ApproveChangesButton");
    WaitFor("the annotation dialog", [] { return FindShown("Annotation") != nullptr; });
    const Vector2 centre = CentreOf(*FindShown("SnapshotContainer"));
    Tap("CircleTool");
    Drag(centre, centre + Vector2(80, 0));
    TypeInto("Annotation > Comment", "Fog lights a shade lower, please.");

    Service.Stop();
    // Counted before the first attempt, so that the check at the end sees only what this decision
    // adds.
    const size_t stored = Service.Uploads().size();
    // The list keeps growing, and back() is the newest note at each check: false after the error
    // is closed, true after the decision is stored.
    const auto& camera = Listen(ReviewToolNotes::SET_CAMERA_INTERACTION);
    Tap("Annotation > Submit");
    Tap("Dialog > Button1");
    WaitFor("the error", [this] { return DialogText().contains("ERROR"); });
    Advance(0.5f);
    Screenshot("review-service-down");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("ERROR"));
    EXPECT_FALSE(IsBusy()) << "the error lowers the busy indicator";
    AnswerDialog();
    ASSERT_TRUE(FindShown("Annotation")) << "the dialog stays with its drawing";
    EXPECT_FALSE(camera.back().Body(ReviewToolNotes::SET_CAMERA_INTERACTION))
        << "the camera stays still while the annotation dialog is open";
    // The typed comment has to survive the failure as well as the drawing.
    EXPECT_EQ(Scene::Root()->findChild<QQuickItem*>("CommentText")->property("text").toString(),
              "Fog lights a shade lower, please.");

    Service.Restart();
    // Nothing is drawn or typed again; the second attempt sends what the dialog kept.
    Tap("Annotation > Submit");
    AnswerDialog();
    WaitFor("the decision to be stored", [this] { return !FindShown("Annotation") && !IsBusy(); });
    EXPECT_EQ(Service.Uploads().size(), stored + 1) << "one picture, kept once";
    // One request for two attempts, because the first found the service stopped and never reached
    // it.
    EXPECT_EQ(Service.CountRequests("sessionitem/review"), 1);
    EXPECT_TRUE(camera.back().Body(ReviewToolNotes::SET_CAMERA_INTERACTION))
        << "and moves again once both dialogs are closed";
}

} // namespace
} // namespace Orvex::Testing
