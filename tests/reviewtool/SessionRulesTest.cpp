/*
 * Checks the review rules that the client proxy and the session records apply themselves: who may
 * decide in which phase, how statuses are worded for a role, how items are stepped through and
 * counted, and which decisions become annotations. Small builders make the sessions in memory, so
 * the reviews that the sample service holds play no part. The proxy's answers depend on the
 * signed-in role, so a test signs in before it hands the proxy a session or a status. The counting
 * test asks the records directly and signs nobody in.
 */
#include "tests/support/Driver.h"

#include "reviewtool/annotations/AnnotationsProxy.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/records/SessionStatus.h"
#include "sample/review/ReviewService.h"

namespace Orvex::Testing {
namespace {

using namespace ReviewTool::Model::VO;
using ReviewTool::Model::Proxies::AnnotationsProxy;
using ReviewTool::Model::Proxies::ReviewManagementProxy;

// The role matters only where a record is asked for the decision of one role, so most tests leave
// it at the default.
SessionItemStatusVO Decision(const QString& aStatus, const QStringList& aRoles = {"manager"}) {
    SessionItemStatusVO decision;
    decision.status = aStatus;
    decision.creator.role = aRoles;
    return decision;
}

// Without decisions the list stays empty, and the item then reads as "New".
SessionItemVO Item(const QString& aId, std::vector<SessionItemStatusVO> aDecisions = {}) {
    SessionItemVO item;
    item._id = aId;
    item.status = std::move(aDecisions);
    return item;
}

SessionPtr MakeSession(const QString& aStatus, std::vector<SessionItemVO> aItems) {
    SessionVO session;
    session._id = "s1";
    session.status = aStatus;
    session.sessionItems = std::move(aItems);
    return std::make_shared<Session>(session);
}

/// The rules as the client applies them for the signed-in user.
class SessionRulesTest : public testing::Test {
protected:
    // The service's address goes into the environment before the proxy is registered, so that it
    // is there whenever the proxy reads it.
    SessionRulesTest() {
        Service.Start();
        qputenv("ORVEX_REVIEW_ROOT", Service.ServiceRoot().toUtf8());
        Client = _Facade.RegisterProxy<ReviewManagementProxy>();
    }
    // The body of a destructor runs before the members are destroyed, so the facade is disposed
    // while the service still exists.
    ~SessionRulesTest() override { _Facade.Dispose(); }

    // Logs out first, so that a test can change roles midway. A role without an account makes at()
    // throw, and a failed assertion leaves this helper but not the test that called it.
    void SignInAs(const QString& aRole) {
        static const std::map<QString, std::pair<QString, QString>> ACCOUNTS{
            {"reviewer", {"ines.varga@example.com", "review-ines"}},
            {"approver", {"anouk.haas@example.com", "approve-anouk"}},
            {"manager", {"tomas.brandt@example.com", "manage-tomas"}},
            {"artist", {"lea.moreau@example.com", "model-lea"}}};
        Client->LogOut();
        const auto& [email, password] = ACCOUNTS.at(aRole);
        Client->SignIn(email, password);
        ASSERT_EQ(Client->GetUserRole(), aRole);
    }

    Sample::ReviewService Service{ORVEX_SAMPLE_DIR};
    ReviewManagementProxy* Client = nullptr;

private:
    Facade& _Facade = Facade::GetInstance("SessionRulesTest");
};

TEST_F(SessionRulesTest, LetsEachRoleDecideInItsPhaseAndStoresItsWords) {
    // CanReview depends on role and phase together, while StoredRejection follows the role alone:
    // the reviewer's three rows share one wording.
    struct Case {
        const char* Role;
        const char* SessionStatus;
        bool CanReview;
        const char* StoredRejection;
    };
    // The reviewer's turn starts at "Internal approved" and is over at "External review approved",
    // which is where the approver's begins. The manager and the artist are not held to those
    // phases here.
    const Case cases[] = {
        {"reviewer", "Internal approved", true, "External review rejected"},
        {"reviewer", "External review in progress", true, "External review rejected"},
        {"reviewer", "External review approved", false, "External review rejected"},
        {"approver", "External review approved", true, "External rejected"},
        {"approver", "Internal approved", false, "External rejected"},
        {"manager", "New", true, "Internal rejected"},
        {"artist", "Closed", true, "Internal rejected"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.Role) + " in " + test.SessionStatus);
        SignInAs(test.Role);
        Client->SetCurrentSession(MakeSession(test.SessionStatus, {Item("a")}));
        EXPECT_EQ(Client->CanUserReview(), test.CanReview);
        EXPECT_EQ(Client->TranslateSessionItemStatus("Rejected"), test.StoredRejection);
        // "Updated" is no decision of a role, so it goes through unchanged.
        EXPECT_EQ(Client->TranslateSessionItemStatus("Updated"), "Updated");
        Client->ClearCurrentSession();
    }
}

TEST_F(SessionRulesTest, ShowsStatusesInTheWordsOfTheViewer) {
    SignInAs("reviewer");
    // An internally approved session has only just reached the reviewer, and so reads as new to
    // her.
    EXPECT_EQ(Client->TranslateSessionStatus("Internal approved"), "New");
    EXPECT_EQ(Client->TranslateSessionStatus("Internal rejected"), "Internal rejected");
    EXPECT_EQ(Client->TranslateSessionStatus("External review approved"), "Approved");
    SignInAs("manager");
    // The phase is dropped and the words are capitalised. A status that is no verdict, as in the
    // next check, stays as it is stored.
    EXPECT_EQ(Client->TranslateSessionStatus("Internal approved with changes"), "Approved With Changes");
    EXPECT_EQ(Client->TranslateSessionStatus("External ready for review"), "External ready for review");
}

TEST_F(SessionRulesTest, StepsRoundTheItemsAndKnowsWhenAllAreDecided) {
    SignInAs("manager");
    Client->SetCurrentSession(MakeSession("New", {Item("a"), Item("b"), Item("c")}));
    // Refers into the session that is current now, so it must not be used after the next
    // SetCurrentSession, which may let that session go.
    const auto& items = Client->CurrentSession()->sessionItems;
    Client->SetCurrentSessionItem(items[1]);
    EXPECT_EQ(Client->GetNextSessionItem(), items[2]);
    Client->SetCurrentSessionItem(items[2]);
    // The order is a ring: after index 2 comes 0, and before 0 comes 2.
    EXPECT_EQ(Client->GetNextSessionItem(), items[0]);
    Client->SetCurrentSessionItem(items[0]);
    EXPECT_EQ(Client->GetPreviousSessionItem(), items[2]);
    EXPECT_FALSE(Client->GetCurrentSessionFinished());

    // Only the last decision of an item counts. Item b ends in an approval, so the rejection and
    // the update before it no longer matter.
    Client->SetCurrentSession(MakeSession(
        "New", {Item("a", {Decision("Internal approved")}),
                Item("b", {Decision("Internal rejected"), Decision("Updated"), Decision("External approved")})}));
    EXPECT_TRUE(Client->GetCurrentSessionFinished());
    Client->SetCurrentSession(MakeSession("New", {Item("a", {Decision("Internal approved"), Decision("Updated")})}));
    EXPECT_FALSE(Client->GetCurrentSessionFinished()) << "an updated item waits for a new decision";
}

TEST_F(SessionRulesTest, CountsTheReviewedItemsOfTheOpenOnes) {
    // The closed item drops out of both counts. Of the four, a and b are reviewed, and d adds to
    // the total only, which gives 2 of 3.
    const SessionPtr session =
        MakeSession("New", {Item("a", {Decision("Internal approved")}), Item("b", {Decision("External rejected")}),
                            Item("c", {Decision("Closed")}), Item("d")});
    EXPECT_EQ(session->GetReviewedItemCount(), 2);
    EXPECT_EQ(session->GetTotalSessionItems(), 3);

    const SessionItem item(Item("x", {Decision("External review approved", {"reviewer"}),
                                      Decision("External approved with changes", {"approver"})}));
    // Without a role the latest decision answers; with one, the decision whose creator has that
    // role does.
    EXPECT_EQ(item.GetSessionItemStatus(true), "Approved With Changes");
    EXPECT_EQ(item.GetSessionItemStatusByUserRole("reviewer", true), "Approved");
    EXPECT_EQ(SessionItem(Item("y")).GetSessionItemStatus(false), "New");
}

TEST_F(SessionRulesTest, TurnsOnlyCommentedSnapshotsIntoAnnotations) {
    SignInAs("manager");
    SessionItemStatusVO rejected = Decision("Internal rejected");
    rejected._id = "d1";
    rejected.siid = "a";
    rejected.comment = "Lower the screen";
    EXPECT_FALSE(Client->ConvertStatusToAnnotation(rejected)) << "no snapshot";
    // The screenshot is the only thing that changes between the two conversions, so it alone makes
    // the annotation possible.
    rejected.data = SessionItemStatusDataVO{{{"screenshot.jpg", "screenshot", "/files/uploads/s.jpg", {}}}, {}};
    const AnnotationPtr annotation = Client->ConvertStatusToAnnotation(rejected);
    ASSERT_TRUE(annotation);
    EXPECT_EQ(annotation->sessionItemStatus, "Rejected");
    // The record holds a path within the service. The annotation needs a complete address with the
    // token in its query, which is where file requests carry it.
    EXPECT_TRUE(annotation->annotatedImageUrl.startsWith(Service.ServiceRoot() + "/files/uploads/s.jpg?token="));
    // Keeps the comment and the snapshot, so that only the status can be the reason for the
    // refusal.
    SessionItemStatusVO approved = rejected;
    approved.status = "Internal approved";
    EXPECT_FALSE(Client->ConvertStatusToAnnotation(approved));

    AnnotationsProxy store;
    EXPECT_TRUE(store.AddAnnotation(annotation));
    EXPECT_FALSE(store.AddAnnotation(annotation)) << "a decision is stored once";
}

} // namespace
} // namespace Orvex::Testing
