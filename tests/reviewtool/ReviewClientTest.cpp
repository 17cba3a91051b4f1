/*
 * Calls the review client's methods directly, with no scene or window, and checks what it
 * announces for the answers that it gets. A test usually starts recording the notes it cares
 * about, puts a canned answer in place of a service path, makes the call and then reads the
 * recorded notifications. Recording has to start before the call, because only what is sent
 * afterwards is kept. Most calls are judged as soon as they return; the user list and the
 * decisions are waited for by stepping frames. The last two tests need no answer at all and
 * compare written JSON with the records behind it.
 */
#include "tests/support/Driver.h"

#include "platform/async/Worker.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/records/ReviewJson.h"
#include "reviewtool/shell/LoginState.h"
#include "reviewtool/shell/ReviewToolNotes.h"
#include "sample/review/ReviewService.h"

#include <QUrl>

namespace Orvex::Testing {
namespace {

using namespace ReviewTool::Model::VO;
using ReviewTool::Controller::Notes::ReviewToolNotes;
using ReviewTool::Model::Enums::LoginState;
using ReviewTool::Model::Proxies::ReviewManagementProxy;

/// The client alone in a facade of its own, against the stand-in service.
class ReviewClientTest : public testing::Test {
protected:
    ReviewClientTest() {
        // The address is known to the environment before the proxy is registered, so it is in
        // place whenever the client first reads it.
        Service.Start();
        qputenv("ORVEX_REVIEW_ROOT", Service.ServiceRoot().toUtf8());
        Client = _Facade.RegisterProxy<ReviewManagementProxy>();
    }
    // The body of a destructor runs before the members are destroyed, so the vectors that the
    // observers write to still exist while the facade is disposed.
    ~ReviewClientTest() override { _Facade.Dispose(); }

    /// The notifications of that note from now on.
    template <class T>
    const std::vector<Notification>& Heard(Note<T> aNote) {
        // Only the first call for a note adds an observer; a second one would record each
        // notification twice. Map entries keep their address when others are added, so the
        // reference held by the observer and those handed to tests stay valid.
        const auto [entry, isNew] = _Heard.try_emplace(aNote);
        auto& heard = entry->second;
        if (isNew)
            _Facade.Observers(aNote).Add([&heard](const Notification& aHeard) { heard.push_back(aHeard); });
        // A repeated call starts the count again, and it empties the vector behind references
        // returned earlier too, since they all refer to the same entry.
        heard.clear();
        return heard;
    }

    void SignIn(const QString& aEmail = "ines.varga@example.com", const QString& aPassword = "review-ines") {
        Client->SignIn(aEmail, aPassword);
        // No frame is stepped before this check, so the sign-in has to be complete when the call
        // returns.
        ASSERT_TRUE(Client->GetUser());
    }

    Sample::ReviewService Service{ORVEX_SAMPLE_DIR};
    ReviewManagementProxy* Client = nullptr;

private:
    Facade& _Facade = Facade::GetInstance("ReviewClientTest");
    std::map<QString, std::vector<Notification>> _Heard;
};

TEST_F(ReviewClientTest, ReadsTheEnvelopeByItsStatus) {
    struct Case {
        const char* Answer;
        // Counts announcements of the list, not users in it: the second case answers with an empty
        // list and still expects 1.
        size_t Users;
        QString Error;
        size_t Denials;
    };
    // A status of 200 counts as success whether it is text or a number. 201 passes without a list
    // or an error, an empty status is reported under the record's name, and 403 is a denial and
    // not an error. Text that is no JSON and a name of the wrong type both end as a connection
    // error.
    const Case cases[] = {
        {R"({"status": "200", "result": {"users": [{"_id": "u1", "fullName": "Ada"}]}})", 1, {}, 0},
        {R"({"status": 200, "result": {"users": []}})", 1, {}, 0},
        {R"({"status": "201", "result": {"users": []}})", 0, {}, 0},
        {R"({"status": "", "result": {}})", 0, "UsersListVO", 0},
        {R"({"status": "403", "result": {"message": "No."}})", 0, {}, 1},
        {"<html>Bad gateway</html>", 0, ReviewManagementProxy::CONNECTION_ERROR, 0},
        {R"({"status": "200", "result": {"users": [{"fullName": 7}]}})", 0, ReviewManagementProxy::CONNECTION_ERROR, 0},
    };
    SignIn();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Answer);
        // Asking again in each round empties the three records, so a case sees only its own
        // notifications.
        const auto& users = Heard(ReviewToolNotes::USER_LIST_CHANGED);
        const auto& errors = Heard(ReviewToolNotes::REVIEW_MANAGER_API_ERROR);
        const auto& denials = Heard(ReviewToolNotes::REVIEW_MANAGER_ACCESS_DENIED);
        Service.Replace("api/users", test.Answer);
        Client->GetUsers();
        // Both halves are needed: before the request arrives there may be no work pending yet, and
        // once it has arrived the answer may still be on its way.
        ASSERT_TRUE(
            StepUntil([&] { return Service.CountRequests("api/users") > 0 && !BackgroundWork::IsAnyPending(); }));
        StepFrames(3);
        EXPECT_EQ(users.size(), test.Users);
        // Calling back() on an empty vector is undefined, so no error is turned into an empty
        // text, which equals the empty Error of the table.
        EXPECT_EQ(errors.empty() ? QString() : errors.back().Body(ReviewToolNotes::REVIEW_MANAGER_API_ERROR),
                  test.Error);
        EXPECT_EQ(denials.size(), test.Denials);
        // Without this the next case would find the old request counted and could stop waiting too
        // early.
        Service.ClearRequests();
    }
}

TEST_F(ReviewClientTest, KeepsFileAddressesAndTheirTokenOnTheService) {
    SignIn();
    const QString root = Service.ServiceRoot();
    // A token may hold characters such as + or &, which would change the meaning of the query if
    // they were not encoded.
    const QString token = QString::fromUtf8(QUrl::toPercentEncoding(Client->GetUser()->access_token));
    EXPECT_EQ(Client->FileUrl("/files/a.jpg"), root + "/files/a.jpg?token=" + token);
    // Each of these is refused with no value rather than repaired: another host, a path without
    // its leading slash, a path that brings its own query or fragment, and backslashes. The last
    // one, put straight behind a bare host name, would turn that host into user information and
    // elsewhere.example into the host.
    for (const char* path : {"//elsewhere.example/a.jpg", "http://elsewhere.example/a.jpg", "files/a.jpg",
                             "/files/a.jpg?token=x", "/files/a.jpg#x", "\\\\elsewhere\\a.jpg", "@elsewhere.example/a"})
        EXPECT_EQ(Client->FileUrl(path), std::nullopt) << path;
}

TEST_F(ReviewClientTest, ListsSessionsNewestFirstAndOnlyForASignedInUser) {
    const auto& errors = Heard(ReviewToolNotes::REVIEW_MANAGER_API_ERROR);
    const auto& lists = Heard(ReviewToolNotes::SESSION_LIST_CHANGED);
    // Nobody is signed in yet, so the call must report that at once and send no request.
    Client->GetSessions();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Body(ReviewToolNotes::REVIEW_MANAGER_API_ERROR), ReviewManagementProxy::NOT_LOGGED_IN);
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(Service.CountRequests("sessions"), 0);

    SignIn("tomas.brandt@example.com", "manage-tomas");
    Client->GetSessions();
    ASSERT_EQ(lists.size(), 1u);
    const SessionList& sessions = Client->CurrentSessions();
    // A list of one or none is sorted in any order, so the check below needs several sessions to
    // mean anything.
    ASSERT_GE(sessions.size(), 3u);
    // With greater, the check fails only where a session is newer than the one before it; equal
    // times may stand side by side.
    EXPECT_TRUE(std::ranges::is_sorted(sessions, std::greater{},
                                       [](const SessionPtr& aSession) { return aSession->createdAt; }));
}

TEST_F(ReviewClientTest, EndsTheOpeningOfASessionThatNoAnswerHolds) {
    SignIn();
    // Recorded once outside the loop, so that an opening announced for any of the three answers
    // shows up at the end.
    const auto& opened = Heard(ReviewToolNotes::SELECTED_SESSION_CHANGED);
    for (const char* answer : {R"({"status": "200", "result": {"sessions": []}})",
                               R"({"status": "201", "result": {"sessions": []}})", "<html>Bad gateway</html>"}) {
        SCOPED_TRACE(answer);
        const auto& errors = Heard(ReviewToolNotes::REVIEW_MANAGER_API_ERROR);
        Service.Replace("api/sessions", answer);
        Client->GetSessionById("s-404");
        ASSERT_FALSE(errors.empty()) << "the opening would wait for ever";
        EXPECT_EQ(errors.back().Body(ReviewToolNotes::REVIEW_MANAGER_API_ERROR),
                  "Unable to retrieve Session by ID: s-404");
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(ReviewClientTest, TreatsAnAnswerWithoutItsRecordAsAFailure) {
    const auto& states = Heard(ReviewToolNotes::LOGIN_STATUS_CHANGED);
    const auto& errors = Heard(ReviewToolNotes::REVIEW_MANAGER_API_ERROR);
    // The status says success and there is a user, but no access token, so the client must not
    // take this for a sign-in.
    Service.Replace("api/login", R"({"status": "200", "result": {"user": {"_id": "u1", "fullName": "Ada"}}})");
    Client->SignIn("ada@example.com", "secret");
    // Other states may be announced on the way; the last one is what counts.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().Body(ReviewToolNotes::LOGIN_STATUS_CHANGED), LoginState::LOGIN_UNSUCCESSFUL)
        << "a sign-in without a token";
    EXPECT_FALSE(Client->GetUser());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Body(ReviewToolNotes::REVIEW_MANAGER_API_ERROR), ReviewManagementProxy::INCOMPLETE_ANSWER);
}

TEST_F(ReviewClientTest, ReportsARefusedDecisionAndAnnouncesNoStoredOne) {
    SignIn();
    // Not emptied between the answers, so each round compares with the size it found, and the
    // first entry is still the refusal when the loop is over.
    const auto& errors = Heard(ReviewToolNotes::REVIEW_MANAGER_API_ERROR);
    const auto& created = Heard(ReviewToolNotes::SESSION_ITEM_STATUS_CREATED);
    // Here a 403 arrives as an error with the service's own message, unlike the user list, where
    // it is a denial. A 200 without a stored record counts as a failure as well.
    for (const char* answer : {R"({"status": "403", "result": {"message": "Not yours to decide."}})",
                               R"({"status": "409", "result": {}})", R"({"status": "200", "result": {}})"}) {
        SCOPED_TRACE(answer);
        Service.Replace("sessionitem/review", answer);
        const size_t before = errors.size();
        SessionItemStatusVO decision;
        decision.siid = "i-1";
        decision.status = "External review approved";
        Client->CreateSessionItemStatus(decision);
        ASSERT_TRUE(StepUntil([&] { return errors.size() > before; }));
        EXPECT_TRUE(created.empty());
    }
    EXPECT_EQ(errors[0].Body(ReviewToolNotes::REVIEW_MANAGER_API_ERROR), "Not yours to decide.");
}

TEST_F(ReviewClientTest, WritesADecisionWithItsPicturesAndCamera) {
    SessionItemStatusVO decision;
    decision.status = "Internal rejected";
    // The whole object is compared, so a comment or data key written for an unset field would fail
    // here.
    EXPECT_EQ(WriteStatusBody(decision), Json({{"status", "Internal rejected"}})) << "no pictures, no data";
    decision.comment = "Lower";
    decision.data = SessionItemStatusDataVO{{{"screenshot.jpg", "screenshot", {}, "data:image/jpg;base64,AA=="}},
                                            SessionItemStatusCameraDataVO{{1, 2, 3}, {0.5f, 0, 0}}};
    const Json body = WriteStatusBody(decision);
    EXPECT_EQ(GetString(body, "comment"), "Lower");
    EXPECT_EQ(GetString(body["data"]["files"][0], "dataUrl"), "data:image/jpg;base64,AA==");
    EXPECT_EQ(body["data"]["camera"]["position"], Json::array({1, 2, 3}));
    EXPECT_EQ(body["data"]["camera"]["rotation"].size(), 3u);
}

TEST_F(ReviewClientTest, WritesAnItemsWholeDataForAnEdit) {
    // The service keeps what an edit sends in place of the item's data, so nothing may be left out.
    const Json data = ParseJsonObject(R"({
        "camera": {"locked": true, "rotXLimits": [-10, 10], "rotYLimits": [0, 90], "zoomLimits": [1, 2],
                   "attitude": [0, 1, 0], "position": [1, 2, 3], "zoom": 1.5},
        "configuration": {"modelName": "Ardessa", "prefabName": "Ardessa", "parts": ["Chassis"], "universe": 2}})");
    const SessionVO session = ReadSession({{"_id", "s-1"}, {"sessionItems", {{{"_id", "i-1"}, {"data", data}}}}});
    // A field that the reader drops or the writer forgets makes the two differ, so a new field in
    // the item's data belongs in the JSON above as well.
    EXPECT_EQ(WriteItemData(session.sessionItems.at(0).data), data);
}

} // namespace
} // namespace Orvex::Testing
