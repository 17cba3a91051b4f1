/*
 * Answers the review tool over HTTP, with a JSON interface for the reviews and plain downloads for
 * the files they point at. Route binds the paths to their handlers. The JSON endpoints run inside
 * Answer, which holds the lock, turns refusals into replies and wraps the result; they identify
 * the caller, unpack the request and leave the work to the ReviewBook. Downloads go through
 * ServeFile, which takes the lock just to check the token.
 */
#include "sample/review/ReviewService.h"

#include "sample/host/FolderFiles.h"
#include "sample/publishing/Paths.h"
#include "sample/review/Refusal.h"
#include "sample/review/ReviewJson.h"

#include <QDir>

#include <httplib.h>

namespace Orvex::Sample {
namespace {

// The space is part of the prefix, so what Caller cuts off leaves the bare token.
constexpr char BEARER[] = "Bearer ";
constexpr char UPLOADS[] = "uploads";
// Two pictures at their largest, in Base64, and the rest of the decision.
constexpr size_t MAX_REQUEST_BYTES = 2 * UploadFolder::MAX_BYTES / 3 * 4 + 1024 * 1024;

// Match 0 is the whole path; the groups captured by the route's pattern start at 1.
QString Parameter(const httplib::Request& aRequest, size_t aIndex = 1) {
    return QString::fromStdString(aRequest.matches[aIndex].str());
}

// The Refusal is turned into a reply by Answer, so this belongs inside an endpoint.
Json BodyOf(const httplib::Request& aRequest) {
    Json body = ParseJsonObject(QByteArray::fromStdString(aRequest.body));
    if (body.is_null())
        throw Refusal(Http::BAD_REQUEST, "The request needs a JSON object.");
    return body;
}

Json Message(const QString& aText, Json aRest = Json::object()) {
    Json result = {{"message", aText}};
    result.update(aRest);
    return result;
}

} // namespace

ReviewService::ReviewService(const QString& aContentFolder)
    : _Folder(QDir::tempPath() + "/orvex-review-service-XXXXXX"),
      _BundleFolder(aContentFolder + '/' + Paths::Asset("/")) {
    if (!_Folder.isValid())
        throw std::runtime_error("The review service has no folder for its files");
    // Needs the folder to exist, because manifests and feedback pictures are written into it while
    // the reviews are read.
    SampleReviews sample = ReadSampleReviews(aContentFolder, _Folder.path(), FILES_PATH);
    _Logins = std::move(sample.Logins);
    // Comes to "/files/uploads/". A picture kept as "a.jpg" is thus named "/files/uploads/a.jpg",
    // which the general file route finds under "uploads" in the service's folder.
    const QString filesPath = QString('/') + FILES_PATH + UPLOADS + '/';
    _Book = std::make_unique<ReviewBook>(std::move(sample.Accounts), std::move(sample.Reviews),
                                         UploadFolder(_Folder.filePath(UPLOADS)),
                                         [filesPath](const QString& aName) { return filesPath + aName; });
    // Comes last, since the handlers use the book, the logins' accounts and the folders set up
    // above.
    Mount([this](httplib::Server& aServer) { Route(aServer); });
}

ReviewService::~ReviewService() {
    // The handlers read this object's members, so they must end before the members do.
    Stop();
}

// Takes the lock itself, so an endpoint must not call it: Answer already holds the mutex, which
// one thread cannot lock twice.
Json ReviewService::Session(const QString& aId) const {
    const std::scoped_lock lock(_Mutex);
    const auto review = std::ranges::find(_Book->Reviews(), aId, &Review::Id);
    return review == _Book->Reviews().end() ? Json() : ReviewJson::Session(*review, _Book->Accounts());
}

QStringList ReviewService::Uploads() const {
    const QDir folder(_Folder.filePath(UPLOADS));
    QStringList paths;
    // QDir::Time puts the newest first; Reversed turns that round.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed))
        paths << file.filePath();
    return paths;
}

void ReviewService::Route(httplib::Server& aServer) {
    // Base64 needs four characters for three bytes. If a picture could have 3 MiB, two would take
    // 8 MiB, and the limit would be 9 MiB.
    aServer.set_payload_max_length(MAX_REQUEST_BYTES);
    // "/+" accepts repeated slashes, so "//api/login" reaches the same endpoint as "/api/login".
    const auto api = [](const char* aPath) { return std::string("/+") + API_PATH + aPath; };
    // The outer lambda's captures are copies, because the server keeps the handler after Route
    // returns. The innermost one may capture by reference, as Answer runs it before it returns.
    const auto answer = [this](Json (ReviewService::*aEndpoint)(const httplib::Request&)) {
        return [this, aEndpoint](const httplib::Request& aRequest, httplib::Response& aResponse) {
            Answer(aRequest, aResponse, [&] { return (this->*aEndpoint)(aRequest); });
        };
    };
    aServer.Post(api("login"), answer(&ReviewService::SignIn));
    aServer.Get(api("validatetoken"), answer(&ReviewService::ValidateToken));
    aServer.Get(api("users"), answer(&ReviewService::ListUsers));
    aServer.Get(api("sessions"), answer(&ReviewService::ListSessions));
    aServer.Get(api("session/finish/([^/]+)"), answer(&ReviewService::FinishSession));
    aServer.Post(api("session/edit"), answer(&ReviewService::AssignUser));
    aServer.Post(api("sessionitem/review/([^/]+)"), answer(&ReviewService::Decide));
    aServer.Post(api("sessionitem/edit"), answer(&ReviewService::EditItem));

    // Bundles are the range's own; the rest is the service's.
    const std::string files = std::string("/+") + FILES_PATH;
    // Must be added before the general file route: the server takes the first pattern that
    // matches, and "(.+)" would match "bundles/..." as well and look in the wrong folder.
    aServer.Get(files + "bundles/(.+)", [this](const httplib::Request& aRequest, httplib::Response& aResponse) {
        ServeFile(aRequest, aResponse, _BundleFolder);
    });
    aServer.Get(files + "(.+)", [this](const httplib::Request& aRequest, httplib::Response& aResponse) {
        ServeFile(aRequest, aResponse, _Folder.path() + '/');
    });
}

Json ReviewService::SignIn(const httplib::Request& aRequest) {
    const Json body = BodyOf(aRequest);
    const auto signedIn = _Book->Accounts().SignIn(GetString(body, "email"), GetString(body, "password"));
    if (!signedIn)
        throw Refusal(Http::UNAUTHORISED, "The e-mail address or the password is wrong.");
    Json user = ReviewJson::User(*signedIn->second);
    // The token is added to this reply alone; the user record of the other endpoints does not
    // carry it.
    user["access_token"] = QString::fromLatin1(signedIn->first);
    return Message("Signed in.", {{"user", user}});
}

Json ReviewService::ValidateToken(const httplib::Request& aRequest) {
    return Message("The token is valid.", {{"user", ReviewJson::User(Caller(aRequest))}});
}

Json ReviewService::ListUsers(const httplib::Request& aRequest) {
    // Called for its exception: the list is the same for everyone, but needs a valid token.
    Caller(aRequest);
    return Message({}, {{"users", _Book->Users()}});
}

Json ReviewService::ListSessions(const httplib::Request& aRequest) {
    return Message({}, {{"sessions", _Book->SessionsFor(Caller(aRequest))}});
}

Json ReviewService::FinishSession(const httplib::Request& aRequest) {
    const QString status = _Book->Finish(Caller(aRequest), Parameter(aRequest));
    return Message(QString("The review is now \"%1\".").arg(status));
}

Json ReviewService::AssignUser(const httplib::Request& aRequest) {
    // The book hands back a reference to its own review. It is written out as JSON while Answer
    // still holds the lock, so no other request changes it meanwhile.
    const Review& review = _Book->Assign(Caller(aRequest), BodyOf(aRequest));
    return Message("Assigned.", {{"session", ReviewJson::Session(review, _Book->Accounts())}});
}

Json ReviewService::Decide(const httplib::Request& aRequest) {
    const Review& review = _Book->Decide(Caller(aRequest), Parameter(aRequest), BodyOf(aRequest));
    return Message("Decision kept.", {{"session", ReviewJson::Session(review, _Book->Accounts())}});
}

Json ReviewService::EditItem(const httplib::Request& aRequest) {
    _Book->Edit(Caller(aRequest), BodyOf(aRequest));
    return Message("The item waits for a new decision.");
}

void ReviewService::Answer(const httplib::Request& aRequest, httplib::Response& aResponse, const Handler& aHandler) {
    int status = Http::OK;
    Json result;
    try {
        // The lock ends with the try block, so a slow or stalled reply does not keep other
        // requests waiting.
        const std::scoped_lock lock(_Mutex);
        result = aHandler();
    } catch (const Refusal& refusal) {
        status = refusal.Status;
        result = Message(refusal.what());
    } catch (const JsonError& error) {
        status = Http::BAD_REQUEST;
        result = Message(QString("The request is malformed: %1").arg(error.what()));
    }
    aResponse.status = status;
    // The status goes out twice, as the HTTP status and as text in the body: a refused token gives
    // 401 and {"status": "401", "result": {"message": ...}}.
    const Json envelope = {{"status", QString::number(status)}, {"result", result}};
    Send(aRequest, aResponse, WriteJson(envelope).toStdString(), JSON_TYPE);
}

void ReviewService::ServeFile(const httplib::Request& aRequest, httplib::Response& aResponse, const QString& aFolder) {
    {
        // The token comes as a query parameter here, not in the header that Caller reads. The
        // block releases the lock before the file is read, so a large bundle does not hold up the
        // endpoints.
        const std::scoped_lock lock(_Mutex);
        const QByteArray token = QByteArray::fromStdString(aRequest.get_param_value("token"));
        if (!_Book->Accounts().Holder(token)) {
            aResponse.status = Http::UNAUTHORISED;
            return;
        }
    }
    const QString file = Parameter(aRequest);
    const auto content = ReadInside(aFolder, file);
    // Failures of this function are bare status codes, without the JSON envelope.
    if (!content) {
        aResponse.status = Http::NOT_FOUND;
        return;
    }
    Send(aRequest, aResponse, content->toStdString(), ContentType(file));
}

// "Bearer abc" looks up "abc"; a missing header reads as empty and is refused like an unknown
// token. The result refers to the book's own account, so the lock must be held while it is used.
const Account& ReviewService::Caller(const httplib::Request& aRequest) const {
    const QByteArray header = QByteArray::fromStdString(aRequest.get_header_value("Authorization"));
    const Account* account =
        header.startsWith(BEARER) ? _Book->Accounts().Holder(header.mid(qsizetype(strlen(BEARER)))) : nullptr;
    if (!account)
        throw Refusal(Http::UNAUTHORISED, "Please sign in again.");
    return *account;
}

} // namespace Orvex::Sample
