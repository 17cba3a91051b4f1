/*
 * Runs the sample review service on a local port and talks to it over HTTP as a client would,
 * covering sign-in, tokens, visibility, the phases of a review, uploads, file paths and the seeded
 * data. Call wraps an answer as the HTTP code and the JSON envelope, TokenOf signs an account in,
 * and GetFile fetches files with the token in the query. Many tests also look at the service
 * object itself, to compare what was answered with what was kept. Each test has a service of its
 * own, so decisions made in one do not reach another.
 */
#include "sample/review/ReviewService.h"

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "sample/publishing/MappingDocument.h"
#include "tests/sample/Members.h"
#include "tests/support/Sandbox.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <httplib.h>

namespace Orvex::Sample {
namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;

constexpr char MANAGER[] = "tomas.brandt@example.com";
constexpr char REVIEWER[] = "ines.varga@example.com";
constexpr char APPROVER[] = "anouk.haas@example.com";
constexpr char ARTIST[] = "lea.moreau@example.com";
constexpr char OTHER_REVIEWER[] = "jonas.lind@example.com";

// Http stays 0 when no answer came at all, which differs from a refusal. The envelope repeats the
// code as text, and tests compare the two.
struct Reply {
    int Http = 0;
    Json Envelope;

    QString Status() const { return GetString(Envelope, "status"); }
    // Refers into Envelope, so the Reply has to outlive what is read from it.
    const Json& Result() const { return GetObject(Envelope, "result"); }
};

// The label says image/jpg whatever the format, so a caller that asks for another format has to
// change the label.
QString DataUrl(const QImage& aPicture, const char* aFormat = "JPEG") {
    QBuffer buffer;
    buffer.open(QBuffer::WriteOnly);
    aPicture.save(&buffer, aFormat);
    return "data:image/jpg;base64," + QString::fromLatin1(buffer.data().toBase64());
}

// The picture is compared by its size alone where it is decoded again, since JPEG need not keep
// the exact colour.
QImage Snapshot() {
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(QColor("#b4531f"));
    return picture;
}

class ReviewServiceTest : public testing::Test {
protected:
    ReviewServiceTest() { _Service.Start(); }

    // Whatever is not "GET" is sent as a POST with a JSON body, and a GET ignores aBody. A new
    // client for each call means that nothing but the token links two calls.
    Reply Call(const std::string& aMethod, const std::string& aPath, const QByteArray& aToken = {},
               const Json& aBody = nullptr) const {
        httplib::Client client("127.0.0.1", _Service.Port());
        httplib::Headers headers;
        if (!aToken.isEmpty())
            headers.emplace("Authorization", "Bearer " + aToken.toStdString());
        const auto answer = aMethod == "GET" ? client.Get(aPath, headers)
                                             : client.Post(aPath, headers, aBody.dump(), "application/json");
        // A stopped service gives no result to read from, so the default Reply stands for it.
        if (!answer)
            return {};
        // A body that is not JSON becomes a null envelope, so the test fails on its expectations
        // and not on an exception.
        return {answer->status, ParseJson(QByteArray::fromStdString(answer->body)).value_or(Json())};
    }

    // aEmail has to be one of the sample logins, as the entry found is used directly for its
    // password. Each call is a new sign-in and brings a new token.
    QByteArray TokenOf(const QString& aEmail) const {
        const auto login = std::ranges::find(_Service.Logins(), aEmail, &SampleLogin::Email);
        const Reply reply = Call("POST", "/api/login", {}, {{"email", aEmail}, {"password", login->Password}});
        return GetString(GetObject(reply.Result(), "user"), "access_token").toLatin1();
    }

    httplib::Result GetFile(const QString& aPath, const QByteArray& aToken) const {
        httplib::Client client("127.0.0.1", _Service.Port());
        // Sends the path exactly as written. Otherwise the client could encode the percent signs
        // again, and "%2e%2e" would no longer arrive as the dots under test.
        client.set_url_encode(false);
        return client.Get((aPath + "?token=" + aToken).toStdString());
    }

    // Reads the service's own record, so it works for any review, whichever account acted last.
    QString StatusOf(const QString& aReview) const { return GetString(_Service.Session(aReview), "status"); }

    ReviewService _Service{ORVEX_SAMPLE_DIR};
};

TEST_F(ReviewServiceTest, AnswersEveryEndpointInItsEnvelope) {
    const QByteArray token = TokenOf(MANAGER);
    struct Case {
        const char* Method;
        const char* Path;
        Json Body;
        const char* Key;
    };
    // The order matters. Both items need their decision before the finish can succeed, and the
    // edit comes last because it changes the status that the finish has set.
    const std::vector<Case> cases = {
        {"GET", "/api/validatetoken", nullptr, "user"},
        {"GET", "/api/users", nullptr, "users"},
        {"GET", "/api/sessions", nullptr, "sessions"},
        {"POST", "/api/session/edit", {{"_id", "r-korvath-heritage"}, {"reviewer", "u-jonas-lind"}}, "session"},
        {"POST", "/api/sessionitem/review/r-korvath-heritage-1", {{"status", "Internal approved"}}, "session"},
        {"POST", "/api/sessionitem/review/r-korvath-heritage-2", {{"status", "Internal approved"}}, "session"},
        {"GET", "/api/session/finish/r-korvath-heritage", nullptr, "message"},
        {"POST",
         "/api/sessionitem/edit",
         {{"_id", "r-korvath-heritage-1"}, {"title", "Heritage, lamps lower"}},
         "message"},
    };
    for (const Case& call : cases) {
        const Reply reply = Call(call.Method, call.Path, token, call.Body);
        EXPECT_EQ(reply.Http, 200) << call.Path;
        EXPECT_EQ(reply.Status(), "200") << call.Path;
        EXPECT_TRUE(HasValue(reply.Result(), "message") && HasValue(reply.Result(), call.Key)) << call.Path;
        // Nothing the service sends carries a password or another's token.
        const std::string text = reply.Envelope.dump();
        EXPECT_EQ(text.find("password"), std::string::npos) << call.Path;
        EXPECT_EQ(text.find("access_token"), std::string::npos) << call.Path;
    }
    // Editing an item after the finish marks the review as updated, whatever the decisions were.
    EXPECT_EQ(StatusOf("r-korvath-heritage"), "Updated");
}

TEST_F(ReviewServiceTest, SignsInWithATokenOfItsOwnAndRefusesAWrongPasswordAsAnUnknownAddress) {
    const Reply signedIn = Call("POST", "/api/login", {}, {{"email", MANAGER}, {"password", "manage-tomas"}});
    const Json& user = GetObject(signedIn.Result(), "user");
    EXPECT_EQ(signedIn.Status(), "200");
    EXPECT_EQ(GetString(user, "fullName"), "Tomas Brandt");
    EXPECT_THAT(GetStringList(user, "role"), ElementsAre("manager"));
    // A second sign-in gets another token than the first, so tokens are not fixed to an account.
    EXPECT_NE(TokenOf(MANAGER), GetString(user, "access_token").toLatin1());

    // The three pairs are a password wrong only in its case, an unknown address, and no address
    // with a password that exists. The same answer to all of them does not tell which part was
    // wrong.
    for (const auto& [email, password] :
         {std::pair{MANAGER, "manage-Tomas"}, std::pair{"nobody@example.com", ""}, std::pair{"", "manage-tomas"}}) {
        const Reply refused = Call("POST", "/api/login", {}, {{"email", email}, {"password", password}});
        EXPECT_EQ(refused.Http, 401) << email;
        EXPECT_EQ(refused.Status(), "401") << email;
        EXPECT_FALSE(HasValue(refused.Result(), "user"));
    }
    // An address that is a number makes the request malformed, which is told apart from a refused
    // sign-in.
    EXPECT_EQ(Call("POST", "/api/login", {}, {{"email", 3}}).Status(), "400");
}

TEST_F(ReviewServiceTest, LetsNothingThroughWithoutAValidToken) {
    const QByteArray valid = TokenOf(REVIEWER);
    // No token, an invented one, and a valid one with a character added, which shows that the
    // whole token is compared and not just its beginning.
    for (const QByteArray& token : {QByteArray(), QByteArray("0123"), valid + "0"}) {
        for (const char* path : {"/api/validatetoken", "/api/users", "/api/sessions"})
            EXPECT_EQ(Call("GET", path, token).Status(), "401") << path << token.toStdString();
        EXPECT_EQ(
            Call("POST", "/api/sessionitem/review/r-quessar-touring-1", token, {{"status", "External review approved"}})
                .Status(),
            "401");
        EXPECT_EQ(GetFile("/files/sessions/r-quessar-touring/manifest.json", token)->status, 401);
    }
    // The token is taken from the header alone, and from the query for files alone.
    httplib::Client client("127.0.0.1", _Service.Port());
    // The token itself is valid here, but the word "Bearer" before it is missing.
    EXPECT_EQ(client.Get("/api/sessions", {{"Authorization", valid.toStdString()}})->status, 401);
    EXPECT_EQ(client.Get("/api/sessions?token=" + valid.toStdString())->status, 401);
    EXPECT_EQ(GetFile("/files/sessions/r-quessar-touring/manifest.json", valid)->status, 200);
}

TEST_F(ReviewServiceTest, ShowsEachAccountTheReviewsItTakesPartIn) {
    // The lists are compared with their order. The manager's six include the four that the two
    // reviewers see between them.
    const std::vector<std::pair<const char*, QStringList>> cases = {
        {REVIEWER, {"r-quessar-touring", "r-morvane-track", "r-pellino-city"}},
        {OTHER_REVIEWER, {"r-lumetra-luggage"}},
        {MANAGER,
         {"r-ardessa-colours", "r-quessar-touring", "r-morvane-track", "r-lumetra-luggage", "r-korvath-heritage",
          "r-pellino-city"}},
    };
    for (const auto& [email, reviews] : cases) {
        // Held by value, because the Reply that it comes from is a temporary and gone after this
        // statement.
        const Json sessions = GetArray(Call("GET", "/api/sessions", TokenOf(email)).Result(), "sessions");
        EXPECT_EQ(Members(sessions, "_id"), reviews) << email;
    }
}

TEST_F(ReviewServiceTest, RunsAReviewFromNewToClosedAsEachPhaseAllows) {
    enum Action { Decide, Finish };
    // ReviewStatus is what the review has after the step. For a refused step it repeats the status
    // before, so a refusal that changed something would fail.
    struct Step {
        const char* Who;
        Action What;
        const char* Item; // its number; none for a finish
        const char* Status;
        int Http;
        const char* ReviewStatus;
    };
    // In these steps 404 stands for a review that the account cannot see, 400 for a status that is
    // not in the stored wording, 403 for one that belongs to another role or a finish that is not
    // the role's to make, and 409 for a phase that is over or not yet reached, or an item without
    // a decision. A finish takes the least favourable decision: approved, rejected and approved
    // with changes end as rejected.
    const std::vector<Step> steps = {
        {REVIEWER, Decide, "1", "External review approved", 404, "New"}, // not hers yet
        {ARTIST, Decide, "1", "Internal approved", 200, "Internal review in progress"},
        {MANAGER, Decide, "2", "Internal approved", 200, "Internal review in progress"},
        {MANAGER, Finish, nullptr, nullptr, 409, "Internal review in progress"}, // item 3 lacks a decision
        {MANAGER, Decide, "3", "Internal approved", 200, "Internal review in progress"},
        {MANAGER, Decide, "3", "Approved", 400, "Internal review in progress"},
        {MANAGER, Decide, "3", "External approved", 403, "Internal review in progress"},
        {MANAGER, Finish, nullptr, nullptr, 200, "Internal approved"},
        {MANAGER, Decide, "1", "Internal rejected", 409, "Internal approved"},
        {REVIEWER, Decide, "1", "External review approved", 200, "External review in progress"},
        {REVIEWER, Decide, "2", "External review rejected", 200, "External review in progress"},
        {REVIEWER, Finish, nullptr, nullptr, 409, "External review in progress"},
        {APPROVER, Decide, "3", "External approved", 409, "External review in progress"},
        {REVIEWER, Decide, "3", "External review approved with changes", 200, "External review in progress"},
        {APPROVER, Finish, nullptr, nullptr, 403, "External review in progress"},
        {REVIEWER, Finish, nullptr, nullptr, 200, "External review rejected"},
        {APPROVER, Decide, "1", "External approved", 200, "External approval in progress"},
        {APPROVER, Decide, "2", "External approved with changes", 200, "External approval in progress"},
        {APPROVER, Decide, "3", "External approved", 200, "External approval in progress"},
        {APPROVER, Finish, nullptr, nullptr, 200, "External approved with changes"},
        {APPROVER, Finish, nullptr, nullptr, 403, "External approved with changes"},
        {MANAGER, Finish, nullptr, nullptr, 200, "Closed"},
        {MANAGER, Decide, "1", "Internal approved", 409, "Closed"},
        {MANAGER, Finish, nullptr, nullptr, 409, "Closed"},
    };
    const QString review = "r-ardessa-colours";
    // aRole is the key in the request body, so one helper can name an approver, a reviewer or an
    // artist.
    const auto assign = [&](const char* aWho, const char* aRole, const char* aAccount) {
        return Call("POST", "/api/session/edit", TokenOf(aWho), {{"_id", review}, {aRole, aAccount}}).Status();
    };
    EXPECT_EQ(assign(APPROVER, "reviewer", "u-ines-varga"), "404"); // not hers before she is named
    EXPECT_EQ(assign(MANAGER, "approver", "u-ines-varga"), "400");  // she is no approver
    EXPECT_EQ(assign(MANAGER, "approver", "u-anouk-haas"), "200");
    EXPECT_EQ(assign(APPROVER, "approver", "u-anouk-haas"), "403"); // managers name approvers
    EXPECT_EQ(assign(APPROVER, "artist", "u-lea-moreau"), "403");

    for (size_t step = 0; step < steps.size(); ++step) {
        const Step& s = steps[step];
        // Step 0 needs the reviewer still unnamed, to get its 404. She is named before step 1, by
        // the approver whom the manager named above.
        if (step == 1)
            ASSERT_EQ(assign(APPROVER, "reviewer", "u-ines-varga"), "200");
        const Reply reply =
            s.What == Decide ? Call("POST", QString("/api/sessionitem/review/%1-%2").arg(review, s.Item).toStdString(),
                                    TokenOf(s.Who), {{"status", s.Status}})
                             : Call("GET", "/api/session/finish/" + review.toStdString(), TokenOf(s.Who));
        EXPECT_EQ(reply.Http, s.Http) << "step " << step;
        EXPECT_EQ(reply.Status(), QString::number(s.Http)) << "step " << step;
        EXPECT_EQ(StatusOf(review), s.ReviewStatus) << "step " << step;
    }
}

TEST_F(ReviewServiceTest, KeepsADecisionsPicturesOnceUnderNamesOfItsOwn) {
    const QByteArray token = TokenOf(REVIEWER);
    // The file name sent climbs two folders up, and the checks below show that it has no say in
    // where the picture is kept.
    const Json decision = {
        {"status", "External review rejected"},
        {"comment", "The case lids should match the tank."},
        {"data",
         {{"files",
           {{{"fileName", "../../screenshot.jpg"}, {"fileType", "screenshot"}, {"dataUrl", DataUrl(Snapshot())}}}},
          {"camera", {{"position", {0.5, 1.2, -4}}, {"rotation", {0, 0.38, 0}}}}}}};
    const Reply reply = Call("POST", "/api/sessionitem/review/r-quessar-touring-1", token, decision);
    ASSERT_EQ(reply.Status(), "200");

    // Stops the test if nothing was kept, because front() needs an element.
    ASSERT_EQ(_Service.Uploads().size(), 1u);
    const QString kept = _Service.Uploads().front();
    EXPECT_NE(QFileInfo(kept).fileName(), "screenshot.jpg");
    EXPECT_EQ(QImage(kept).size(), Snapshot().size());

    const Json& item = GetArray(GetObject(reply.Result(), "session"), "sessionItems").at(0);
    // A new decision goes to the end of the item's list, behind the seeded one.
    const Json& stored = GetArray(item, "status").back();
    EXPECT_EQ(GetString(stored, "comment"), "The case lids should match the tank.");
    EXPECT_EQ(GetString(GetObject(stored, "creator"), "fullName"), "Ines Varga");
    // The camera comes back as it was sent, with three numbers for the rotation.
    EXPECT_EQ(GetObject(stored, "data")["camera"]["rotation"].size(), 3u);
    const Json& file = GetArray(GetObject(stored, "data"), "files").at(0);
    EXPECT_EQ(GetString(file, "fileType"), "screenshot");
    // This path replaces the picture's data in the record, so listing sessions does not send whole
    // pictures; clients fetch them by the path.
    EXPECT_EQ(GetString(file, "filePath"), "/files/uploads/" + QFileInfo(kept).fileName());
    EXPECT_FALSE(HasValue(file, "dataUrl"));
    // Compares the bytes served with the file on disk, so a picture encoded anew on the way would
    // fail.
    EXPECT_EQ(GetFile(GetString(file, "filePath"), token)->body, ReadFile(kept)->toStdString());
}

TEST_F(ReviewServiceTest, KeepsWhatItHoldsWhileItIsDownAndTokensStayValid) {
    // Taken before the stop and used after the restart, so the service has to remember its
    // sign-ins.
    const QByteArray token = TokenOf(REVIEWER);
    const std::string path = "/api/sessionitem/review/r-quessar-touring-1";
    const Json decision = {{"status", "External review rejected"},
                           {"comment", "Darker lids."},
                           {"data", {{"files", {{{"fileType", "screenshot"}, {"dataUrl", DataUrl(Snapshot())}}}}}}};
    _Service.Stop();
    // Zero means that no answer came, so this attempt cannot have stored anything.
    EXPECT_EQ(Call("POST", path, token, decision).Http, 0);
    _Service.Restart();
    EXPECT_EQ(Call("POST", path, token, decision).Status(), "200");
    EXPECT_EQ(_Service.Uploads().size(), 1u);
    // Only the attempt after the restart reached the service to be counted.
    EXPECT_EQ(_Service.CountRequests("sessionitem/review"), 1);
    const Json review = _Service.Session("r-quessar-touring");
    // The seeded decision and the new one; a third would mean that the first attempt was stored
    // after all.
    EXPECT_EQ(GetArray(review["sessionItems"][0], "status").size(), 2u);
}

TEST_F(ReviewServiceTest, RefusesPicturesThatAreNoneOrTooLargeAndKeepsNothingOfTheirDecision) {
    Testing::Sandbox::AllowQtWarnings(); // the picture that is none
    // The label is changed to match the bytes, because this picture has to be acceptable. Only
    // then is the other one the reason for the refusal.
    const QString png = DataUrl(Snapshot(), "PNG").replace("image/jpg", "image/png");
    // Four characters of base64 hold three bytes, and the 8 extra ones add 6 bytes, more than the
    // division can round away. A limit of 300 would give 408 characters, or 306 bytes.
    const QString large = "data:image/jpg;base64," + QString(UploadFolder::MAX_BYTES / 3 * 4 + 8, 'A');
    // In order: an address instead of data, a GIF, broken base64, bytes that are no picture, one
    // over the limit, which has a code of its own, and a good picture under a file type that is
    // not accepted.
    const std::vector<std::tuple<QString, QString, int>> cases = {
        {"screenshot", "http://127.0.0.1/picture.jpg", 400},
        {"screenshot", "data:image/gif;base64,R0lGODlhAQABAAAAACw=", 400},
        {"screenshot", "data:image/jpg;base64,not*base64", 400},
        {"screenshot", "data:image/jpg;base64," + QByteArray("no picture").toBase64(), 400},
        {"screenshot", large, 413},
        {"thumbnail", DataUrl(Snapshot()), 400},
    };
    const QByteArray token = TokenOf(REVIEWER);
    for (const auto& [type, dataUrl, status] : cases) {
        // A good picture beside the bad one is not kept either.
        const Json files = {{{"fileType", "referenceImage"}, {"dataUrl", png}},
                            {{"fileType", type}, {"dataUrl", dataUrl}}};
        const Reply reply = Call("POST", "/api/sessionitem/review/r-quessar-touring-1", token,
                                 {{"status", "External review rejected"}, {"data", {{"files", files}}}});
        // Only the start of the data is printed, as one of the cases is as long as the upload
        // limit.
        EXPECT_EQ(reply.Http, status) << dataUrl.left(40).toStdString();
    }
    EXPECT_TRUE(_Service.Uploads().isEmpty());
    const Json review = _Service.Session("r-quessar-touring");
    // The one left is the seeded decision, so a refused picture takes its whole decision with it.
    EXPECT_EQ(GetArray(review["sessionItems"][0], "status").size(), 1u);
}

TEST_F(ReviewServiceTest, ServesItsFilesAndNothingOutsideTheirFolders) {
    const QByteArray token = TokenOf(REVIEWER);
    const Json review = _Service.Session("r-quessar-touring");
    for (const Json& file : GetArray(GetObject(review, "data"), "files"))
        EXPECT_EQ(GetFile(GetString(file, "filePath"), token)->status, 200) << file.dump();
    // Dots plain and encoded, a doubled slash, a bare folder and an encoded zero byte. The token
    // is valid, so each 404 is due to the path and not to the sign-in.
    for (const char* path :
         {"/files/../sessions/r-quessar-touring/manifest.json", "/files/%2e%2e/%2e%2e/etc/passwd",
          "/files/bundles/../../../../../etc/passwd", "/files/bundles/%2e%2e/Data/1/assets/index.JSON",
          "/files//etc/passwd", "/files/sessions", "/files/uploads/%00"})
        EXPECT_EQ(GetFile(path, token)->status, 404) << path;
}

TEST_F(ReviewServiceTest, SeedsReviewsOfRealBikesWithTheirBundlesAndEarlierFeedback) {
    const Json mapping = MappingDocument();
    // Copied, since Result refers into a Reply that does not outlast this line.
    const Json sessions = Call("GET", "/api/sessions", TokenOf(MANAGER)).Result();
    for (const Json& review : GetArray(sessions, "sessions")) {
        const QString model = GetString(review["sessionItems"][0]["data"]["configuration"], "modelName");
        // Gathers the parts of each mapping entry for the model, as a model may have several. An
        // item that names a part outside this list would ask for something the mapping does not
        // offer.
        QStringList prefabs;
        for (const Json& entry : GetArray(mapping, "prefabs")) {
            if (GetString(entry, "model") == model)
                prefabs << Members(GetArray(entry, "configurableParts"), "prefab");
        }
        for (const Json& item : GetArray(review, "sessionItems"))
            EXPECT_THAT(GetStringList(item["data"]["configuration"], "parts"), IsSubsetOf(prefabs)) << item.dump();

        // The manifest comes first and the model's bundle last, as the review tool loads them.
        const Json& files = GetArray(GetObject(review, "data"), "files");
        EXPECT_EQ(GetString(files.front(), "fileType"), "json");
        EXPECT_EQ(GetString(files.back(), "fileName"), "/Linux/" + model + ".glb");
    }

    const Json quessar = _Service.Session("r-quessar-touring");
    const Json& rejected = quessar["sessionItems"][1]["status"][0];
    EXPECT_EQ(GetString(rejected, "status"), "Internal rejected");
    EXPECT_THAT(Members(GetArray(GetObject(rejected, "data"), "files"), "fileType"),
                ElementsAre("screenshot", "referenceImage"));
    // Fetched as the tool would do it, by the stored path and with a token, so the seeded record
    // and the file behind it are checked together.
    const auto picture = GetFile(GetString(rejected["data"]["files"][0], "filePath"), TokenOf(REVIEWER));
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(picture->body)).size(), QSize(1280, 960));
}

} // namespace
} // namespace Orvex::Sample
