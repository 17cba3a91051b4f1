/*
 * Carries the program's traffic with the review service and tells the rest of the program the
 * outcome through notifications. Service requests are built by Request, which adds the signed-in
 * user's token, and are sent either blocking or through Call. Their answers pass through
 * ParseResponse, which unwraps the envelope and reports failures, before a handler reads the
 * records. The user held in _User is shared by these steps: apart from signing in, checking a
 * token and fetching pictures, the calls stop early without one.
 */
#include "reviewtool/client/ReviewManagementProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "platform/async/Worker.h"
#include "platform/media/Pictures.h"
#include "reviewtool/records/ReviewJson.h"
#include "reviewtool/shell/Config.h"
#include "reviewtool/shell/LoginState.h"
#include "reviewtool/shell/ReviewToolNotes.h"

#include <QUrl>

namespace Orvex::ReviewTool::Model::Proxies {

using namespace VO;
using Controller::Notes::ReviewToolNotes;
using Enums::LoginState;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

// Keeps an id or token in one piece inside an address: "a/b" becomes "a%2Fb" and cannot add a path
// segment.
QString Encoded(const QString& aText) {
    return QString::fromUtf8(QUrl::toPercentEncoding(aText));
}

/// The envelope's status, which the service may write as a text or as a number.
QString StatusOf(const Json& aEnvelope) {
    // The number 200 and the text "200" both come out as "200". Any other kind of value gives an
    // empty text, which ParseResponse treats as a missing status.
    const Json& status = GetValue(aEnvelope, "status");
    if (status.is_number_integer())
        return QString::number(status.get<long long>());
    return status.is_string() ? AsString(status) : QString();
}

} // namespace

QString ReviewManagementProxy::ServerUrl() {
    return Configuration::Config::GetReviewToolAPIPath();
}

QString ReviewManagementProxy::FileToken() const {
    return API_FILE_TOKEN + Encoded(_User ? _User->access_token : QString());
}

std::optional<QString> ReviewManagementProxy::FileUrl(const QString& aFilePath) const {
    // Only a path of the service's own: "//host/..." or a full address would carry the token elsewhere.
    if (!aFilePath.startsWith('/') || aFilePath.startsWith("//") || aFilePath.contains('\\') ||
        aFilePath.contains('?') || aFilePath.contains('#'))
        return std::nullopt;
    const QString address = ServerUrl() + aFilePath;
    // The joined address is parsed and compared as well, because the text checks above look at the
    // path alone. Strict mode refuses malformed characters instead of repairing them, and scheme,
    // host and port must match the server's.
    const QUrl url(address, QUrl::StrictMode);
    const QUrl root(ServerUrl());
    if (!url.isValid() || url.scheme() != root.scheme() || url.host() != root.host() || url.port() != root.port())
        return std::nullopt;
    // The result contains the user's access token, so it must not be logged whole;
    // LoadTextureUtils::LoadImage cuts off the query first.
    return address + FileToken();
}

// True as soon as a user is held, which includes the provisional one ValidateUser sets before the
// service has answered.
bool ReviewManagementProxy::IsValidUser(bool aNotifyError) const {
    if (_User)
        return true;
    if (aNotifyError)
        ReportError(NOT_LOGGED_IN);
    return false;
}

void ReviewManagementProxy::ReportError(const QString& aMessage) const {
    SendNotification(ReviewToolNotes::REVIEW_MANAGER_API_ERROR, aMessage);
}

HttpRequest ReviewManagementProxy::Request(const QString& aPath, const QByteArray& aMethod, const Json& aBody) const {
    HttpRequest request{ApiUrl() + aPath, aMethod};
    if (_User)
        request.Headers["Authorization"] = "Bearer " + _User->access_token.toUtf8();
    // A null body means the request has none, as for the plain reads; an empty object would still
    // be written.
    if (!aBody.is_null())
        request.Body = WriteJson(aBody);
    return request;
}

void ReviewManagementProxy::Call(HttpRequest aRequest, std::function<void(const TransportResult&)> aDone) {
    if (aRequest.Method == "POST")
        DebugLogger::Log("ExecutePostRequest Start");
    _Calls.Start(ReviewTransport::Send(std::move(aRequest), Guard(std::move(aDone))));
}

// Gives the envelope's result for status 200 and nullopt otherwise. The checks run from the
// outside in: transport, shape of the envelope, presence of a status, then its value. Failures of
// the first three are reported here, so a caller needs no message of its own for them.
std::optional<Json> ReviewManagementProxy::ParseResponse(const TransportResult& aResponse, const Expected& aExpected) {
    if (!aResponse.Result) {
        ReportError(aResponse.Error);
        return std::nullopt;
    }
    const Json envelope = ParseJsonObject(*aResponse.Result);
    // An envelope without a result passes, while one whose result is a list or a text is refused.
    // Callers therefore still have to look for the member they need.
    if (envelope.is_null() || (HasValue(envelope, "result") && !GetValue(envelope, "result").is_object())) {
        ReportError(CONNECTION_ERROR);
        return std::nullopt;
    }
    const QString status = StatusOf(envelope);
    const Json& result = GetObject(envelope, "result");
    if (status.isEmpty()) {
        ReportError(aExpected.Record);
        return std::nullopt;
    }
    if (status == "200")
        return result;
    const QString message = result.is_object() ? GetString(result, "message") : QString();
    // Access denied is announced whatever the caller expects. With ReportsRefusal set, a 403 thus
    // sends two notifications: this one, then the error.
    if (status == "403")
        SendNotification(ReviewToolNotes::REVIEW_MANAGER_ACCESS_DENIED, message);
    // Without ReportsRefusal the refusal ends quietly in nullopt. With it, a status 500 that
    // brings no message reads "The review service refused the request (500).".
    if (aExpected.ReportsRefusal)
        ReportError(message.isEmpty() ? "The review service refused the request (" + status + ")." : message);
    return std::nullopt;
}

Promise<QImage> ReviewManagementProxy::GetPicture(const QString& aUrl) {
    Promise<QImage> picture;
    // This address does not go through Request, so no Authorization header is added; a file that
    // needs the token must have it in the address already, as FileUrl arranges.
    _Calls.Start(ReviewTransport::Send({aUrl}, Guard([picture](const TransportResult& aResponse) {
                                           if (!aResponse.Result) {
                                               picture.Reject(Failure(aResponse.Error));
                                               return;
                                           }
                                           // The bytes are copied into the job because the
                                           // response is only borrowed for the callback, while
                                           // decoding goes on afterwards on a worker.
                                           RunOnWorker([bytes = *aResponse.Result] {
                                               QImage decoded = DecodePicture(bytes);
                                               if (decoded.isNull())
                                                   throw std::runtime_error("The picture cannot be read");
                                               // Only larger pictures are scaled, and by their
                                               // longer side: one twice the limit wide and exactly
                                               // the limit high ends at the limit by half the
                                               // limit.
                                               if (std::max(decoded.width(), decoded.height()) > MAX_PICTURE_SIDE)
                                                   decoded =
                                                       decoded.scaled(MAX_PICTURE_SIDE, MAX_PICTURE_SIDE,
                                                                      Qt::KeepAspectRatio, Qt::SmoothTransformation);
                                               return decoded;
                                           }).Forward(picture);
                                       })));
    return picture;
}

void ReviewManagementProxy::SignIn(const QString& aEmail, const QString& aPassword) {
    if (aEmail.isEmpty() || aPassword.isEmpty()) {
        // The email is checked before the password, so with both empty only the missing email is
        // announced.
        SendNotification(ReviewToolNotes::LOGIN_STATUS_CHANGED, aEmail.isEmpty()
                                                                    ? LoginState::LOGIN_VALIDATION_EMPTY_EMAIL
                                                                    : LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD);
        return;
    }
    const HttpRequest request = Request("login", "POST", {{"email", aEmail}, {"password", aPassword}});
    // Waits for the answer before returning. The empty token tells HandleLogin that the access
    // token has to come from the answer.
    HandleLogin(ReviewTransport::SendBlocking(request), {});
}

void ReviewManagementProxy::ValidateUser(const QString& aAccessToken) {
    // A held user also blocks a second check while the first is still under way.
    if (aAccessToken.isEmpty() || _User)
        return;
    // Has to be set before Request is called, which takes the token for the Authorization header
    // from _User.
    _User = UserVO{.access_token = aAccessToken};
    Call(Request("validatetoken"),
         [this, aAccessToken](const TransportResult& aResponse) { HandleLogin(aResponse, aAccessToken); });
}

// Ends both ways of logging in. After SignIn aToken is empty and the answer must bring a token;
// after ValidateUser aToken is the one that was checked, and it replaces whatever token the answer
// holds.
void ReviewManagementProxy::HandleLogin(const TransportResult& aResponse, const QString& aToken) {
    std::optional<UserVO> user;
    try {
        const auto result = ParseResponse(aResponse, {"LoginResultVO", true});
        if (result && HasValue(*result, "user"))
            user = ReadUser(GetObject(*result, "user"));
        if (user && !aToken.isEmpty())
            user->access_token = aToken;
        // Asks for a result first, since without one ParseResponse has already dealt with the
        // failure and this message would be misleading.
        if (result && (!user || user->access_token.isEmpty()))
            ReportError(INCOMPLETE_ANSWER);
    } catch (const JsonError&) {
        ReportError(CONNECTION_ERROR);
    }
    if (!user || user->access_token.isEmpty()) {
        // A refused token is forgotten at once, so that no later call carries it.
        _User.reset();
        SendNotification(ReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_UNSUCCESSFUL);
        // Only a failed token check gets here. Its provisional user has just been dropped, so
        // listeners are told that there is no user and the login data is saved again.
        if (!aToken.isEmpty()) {
            SendNotification(ReviewToolNotes::USER_CHANGED);
            SendNotification(ReviewToolNotes::SAVE_LOGIN_DATA);
        }
        return;
    }
    // Stored before the notifications, so that a listener that calls back at once already passes
    // IsValidUser.
    _User = user;
    SendNotification(ReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_SUCCESSFUL);
    SendNotification(ReviewToolNotes::USER_CHANGED, *_User);
}

void ReviewManagementProxy::GetUsers() {
    if (!IsValidUser(true))
        return;
    Call(Request("users"), [this](const TransportResult& aResponse) {
        try {
            // An answer without users sends no notification, so listeners keep the list they have.
            if (const auto result = ParseResponse(aResponse, {"UsersListVO"}); result && HasValue(*result, "users"))
                SendNotification(ReviewToolNotes::USER_LIST_CHANGED, ReadList(*result, "users", ReadUser));
        } catch (const JsonError&) {
            ReportError(CONNECTION_ERROR);
        }
    });
}

void ReviewManagementProxy::GetSessions() {
    // Blocks until the service has answered; the sessions are in place, or the error is reported,
    // when this returns.
    if (IsValidUser(true))
        HandleSessions(ReviewTransport::SendBlocking(Request("sessions")));
}

void ReviewManagementProxy::HandleSessions(const TransportResult& aResponse) {
    // Collected in a local list and handed over only at the end, so an unreadable record part way
    // through leaves the current sessions as they were.
    SessionList sessions;
    try {
        const auto result = ParseResponse(aResponse, {"SessionsListVO"});
        if (!result || !GetValue(*result, "sessions").is_array()) {
            ReportError("Unable to retrieve Sessions");
            return;
        }
        for (const SessionVO& session : ReadList(*result, "sessions", ReadSession))
            sessions.push_back(std::make_shared<Session>(session));
    } catch (const JsonError&) {
        ReportError(CONNECTION_ERROR);
        return;
    }
    // Puts the greatest createdAt at the front; sessions with equal values stay in the service's
    // order.
    std::ranges::stable_sort(sessions, std::greater{}, [](const SessionPtr& aSession) { return aSession->createdAt; });
    SetCurrentSessions(std::move(sessions));
}

void ReviewManagementProxy::GetSessionById(const QString& aId) {
    // Requests the whole list and picks the session out of it by id.
    if (IsValidUser(true))
        HandleSessionById(ReviewTransport::SendBlocking(Request("sessions")), aId);
}

void ReviewManagementProxy::HandleSessionById(const TransportResult& aResponse, const QString& aId) {
    try {
        // An answer that is no list, or one of an unknown status, finds no session either: the opening must end.
        const auto result = ParseResponse(aResponse, {"SessionsListVO"});
        // Only the matching entry is read in full, so a malformed record of another session need
        // not prevent the opening. The first match wins.
        for (const Json& session : result ? GetArray(*result, "sessions") : Json::array())
            if (GetString(session, "_id") == aId) {
                SetCurrentSession(std::make_shared<Session>(ReadSession(session)));
                return;
            }
    } catch (const JsonError&) {
        ReportError(CONNECTION_ERROR);
        return;
    }
    ReportError("Unable to retrieve Session by ID: " + aId);
}

void ReviewManagementProxy::SetSessionFinished(const Session& aSession) {
    if (!IsValidUser(true))
        return;
    ParseResponse(ReviewTransport::SendBlocking(Request("session/finish/" + Encoded(aSession._id))),
                  {"APIResultVO", true});
    // Says that the request is over, not that it was granted: it also follows a refusal, which
    // ParseResponse has reported by then.
    SendNotification(ReviewToolNotes::SESSION_FINISHED);
}

void ReviewManagementProxy::AssignSessionUserRole(const QString& aSessionId, const UserVO& aUser,
                                                  const QString& aRole) {
    // The role becomes a field name in the body, so only these three are let through; another text
    // could overwrite "_id". Unfit arguments end the call without a notification.
    if (!IsValidUser(true) || aSessionId.isEmpty() || aUser._id.isEmpty() ||
        !QStringList{"approver", "reviewer", "artist"}.contains(aRole))
        return;
    // Assigning user "u7" as "reviewer" of session "s1" posts {"_id": "s1", "reviewer": "u7"}.
    const Json body = {{"_id", aSessionId}, {aRole.toStdString(), aUser._id}};
    Call(Request("session/edit", "POST", body), [this](const TransportResult& aResponse) {
        try {
            const auto result = ParseResponse(aResponse, {"SessionResponseVO", true});
            if (result && HasValue(*result, "session")) {
                // The current session is updated first, because the notification passes on
                // _CurrentSession.
                UpdateCurrentSession(ReadSession(GetObject(*result, "session")));
                SendNotification(ReviewToolNotes::SESSION_USER_ASSIGNED, _CurrentSession);
                return;
            }
            if (result)
                ReportError(INCOMPLETE_ANSWER);
        } catch (const JsonError&) {
            ReportError(CONNECTION_ERROR);
        }
        // A null session stands for a failed assignment, so listeners that wait for the answer
        // hear of it either way.
        SendNotification(ReviewToolNotes::SESSION_USER_ASSIGNED, SessionPtr());
    });
}

void ReviewManagementProxy::CreateSessionItemStatus(const SessionItemStatusVO& aStatus) {
    if (!IsValidUser(true))
        return;
    // The status is captured by value, as the answer arrives after the caller's object may be
    // gone. HandleStatusCreated needs it to find the item and as a fallback.
    Call(Request("sessionitem/review/" + Encoded(aStatus.siid), "POST", WriteStatusBody(aStatus)),
         [this, aStatus](const TransportResult& aResponse) { HandleStatusCreated(aResponse, aStatus); });
}

void ReviewManagementProxy::HandleStatusCreated(const TransportResult& aResponse, const SessionItemStatusVO& aPosted) {
    // A decision that was not stored is reported as an error only, so that whoever posted it can post it again.
    std::optional<SessionVO> session;
    try {
        if (const auto result = ParseResponse(aResponse, {"SessionResponseVO", true}); result) {
            if (HasValue(*result, "session"))
                session = ReadSession(GetObject(*result, "session"));
            else
                ReportError(INCOMPLETE_ANSWER);
        }
    } catch (const JsonError&) {
        ReportError(CONNECTION_ERROR);
    }
    if (!session)
        return;
    UpdateCurrentSession(*session);
    // The posted status is what listeners get if the returned session lacks the item or lists no
    // status for it.
    SessionItemStatusVO stored = aPosted;
    for (const SessionItemVO& item : session->sessionItems)
        if (item._id == aPosted.siid) {
            // The last entry is taken as the one just stored: for an item with statuses a and b, b
            // is announced in place of the posted copy.
            if (!item.status.empty())
                stored = item.status.back();
            break;
        }
    SendNotification(ReviewToolNotes::SESSION_ITEM_STATUS_CREATED, std::optional(stored));
}

void ReviewManagementProxy::UpdateSessionItem(const SessionItem& aSessionItem) {
    if (!IsValidUser(true))
        return;
    // The service keeps the data it is sent in place of its own, so all of it goes.
    const Json body = {{"_id", aSessionItem._id},
                       {"title", aSessionItem.title},
                       {"description", ""},
                       {"data", WriteItemData(aSessionItem.data)}};
    Call(Request("sessionitem/edit", "POST", body), [this](const TransportResult& aResponse) {
        // Success alone matters here; nothing is read from the result, and the current session is
        // not changed.
        if (ParseResponse(aResponse, {"APIResultVO"}))
            SendNotification(ReviewToolNotes::SESSION_ITEM_UPDATED);
    });
}

} // namespace Orvex::ReviewTool::Model::Proxies
