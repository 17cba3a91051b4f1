#pragma once

#include "platform/async/Promise.h"
#include "platform/async/TaskRunner.h"
#include "platform/mvc/Proxy.h"
#include "platform/storage/Json.h"
#include "reviewtool/client/ReviewTransport.h"
#include "reviewtool/records/AnnotationVO.h"
#include "reviewtool/records/Session.h"

namespace Orvex::ReviewTool::Model::Proxies {

/// The review tool's one client of the review service, and the holder of what the screens work on: the signed-in
/// user, the session list, the open session and its current item.
///
/// The token travels only in the "Authorization" header and in the query of file addresses, and is never logged.
/// Sign-in, the session fetches and the finish block the frame loop; the other calls run as tasks whose answers come
/// in later frames.
class ReviewManagementProxy : public Proxy {
public:
    static constexpr char NAME[] = "ReviewManagementProxy";
    static constexpr char API_FILE_TOKEN[] = "?token=";
    static constexpr char NOT_LOGGED_IN[] = "User is not logged in or session is expired.";
    static constexpr char CONNECTION_ERROR[] = "Connection error with the server...";
    /// A "200" that lacks the record it answers with.
    static constexpr char INCOMPLETE_ANSWER[] = "The review service's answer is incomplete.";

    ReviewManagementProxy() : Proxy(NAME) {}

    static QString ServerUrl();
    static QString ApiUrl() { return ServerUrl() + "/api/"; }
    /// "?token=" and the held user's percent-encoded token.
    QString FileToken() const;
    /// The service's address of a file path, which must stay on the service's host; none for a path that would not.
    std::optional<QString> FileUrl(const QString& aFilePath) const;

    // The user.

    const std::optional<VO::UserVO>& GetUser() const { return _User; }
    void LogOut() { _User.reset(); }
    /// Whether a user with a token is held; otherwise, when asked, reports that nobody is signed in.
    bool IsValidUser(bool aNotifyError) const;

    // The calls.

    void SignIn(const QString& aEmail, const QString& aPassword);
    void ValidateUser(const QString& aAccessToken);
    void GetUsers();
    void GetSessions();
    void GetSessionById(const QString& aId);
    void SetSessionFinished(const VO::Session& aSession);
    void AssignSessionUserRole(const QString& aSessionId, const VO::UserVO& aUser, const QString& aRole);
    void CreateSessionItemStatus(const VO::SessionItemStatusVO& aStatus);
    void UpdateSessionItem(const VO::SessionItem& aSessionItem);

    /// A picture of the service's, fetched without a cache so that its address, and the token in it, is kept
    /// nowhere; it is scaled down to fit within MAX_PICTURE_SIDE. Rejects on any failure.
    Promise<QImage> GetPicture(const QString& aUrl);
    static constexpr int MAX_PICTURE_SIDE = 2048;

    // The open session.

    const VO::SessionList& CurrentSessions() const { return _CurrentSessions; }
    void SetCurrentSessions(VO::SessionList aSessions);
    const VO::SessionPtr& CurrentSession() const { return _CurrentSession; }
    void SetCurrentSession(VO::SessionPtr aSession);
    const VO::SessionItemPtr& CurrentSessionItem() const { return _CurrentSessionItem; }
    void SetCurrentSessionItem(VO::SessionItemPtr aItem);
    /// Forgets the open session and its item, so that nothing of it survives into the next one.
    void ClearCurrentSession();
    std::optional<QString> CurrentSessionStatus() const;

    void UpdateSessionStatus();
    void UpdateCurrentSession(const VO::SessionVO& aSession);
    void UpdateCurrentSessionItem(VO::SessionItemPtr aSessionItem);

    VO::SessionItemPtr GetSessionItemById(const QString& aId) const;
    int GetCurrentSessionItemIndex() const;
    int GetCurrentSessionTotalItems() const;
    VO::SessionItemPtr GetCurrentSessionItemByIndex(int aIndex) const;
    VO::SessionItemPtr GetPreviousSessionItem() const;
    VO::SessionItemPtr GetNextSessionItem() const;
    const VO::SessionItemDataVO* GetCurrentSessionItemData() const;
    bool GetCurrentSessionFinished() const;

    // The user's role and the words of the statuses.

    QString GetUserRole() const;
    bool IsUserExternal() const;
    bool CanUserReview() const;
    QString TranslateSessionStatus(const QString& aSessionStatus) const;
    QString TranslateSessionItemStatus(const QString& aDecision) const;
    VO::AnnotationPtr ConvertStatusToAnnotation(const std::optional<VO::SessionItemStatusVO>& aStatus) const;
    std::optional<QString> GetImageUrlOfFileType(const VO::SessionItemStatusVO& aStatus, const QString& aType) const;

private:
    /// How an answer is to be read: the name of its record, for the error of an empty status, and whether a refusal
    /// or an unknown status is shown to the user.
    struct Expected {
        const char* Record;
        bool ReportsRefusal = false;
    };

    HttpRequest Request(const QString& aPath, const QByteArray& aMethod = "GET", const Json& aBody = {}) const;
    void Call(HttpRequest aRequest, std::function<void(const TransportResult&)> aDone);
    /// The envelope's result when its status is "200"; reports every failure on the way.
    std::optional<Json> ParseResponse(const TransportResult& aResponse, const Expected& aExpected);
    void ReportError(const QString& aMessage) const;
    void HandleLogin(const TransportResult& aResponse, const QString& aToken);
    void HandleSessions(const TransportResult& aResponse);
    void HandleSessionById(const TransportResult& aResponse, const QString& aId);
    void HandleStatusCreated(const TransportResult& aResponse, const VO::SessionItemStatusVO& aPosted);

    std::optional<VO::UserVO> _User;
    VO::SessionList _CurrentSessions;
    VO::SessionPtr _CurrentSession;
    VO::SessionItemPtr _CurrentSessionItem;
    std::optional<QString> _CurrentSessionStatus;
    TaskRunner _Calls;
};

} // namespace Orvex::ReviewTool::Model::Proxies
