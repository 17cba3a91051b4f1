#pragma once

#include "sample/host/LoopbackServer.h"
#include "sample/review/ReviewBook.h"
#include "sample/review/SampleReviews.h"

#include <QTemporaryDir>

namespace Orvex::Sample {

/// Stands in for the review service: sign-in, the reviews of the sample bikes with their earlier feedback, decisions
/// with their pictures, and the bundles and pictures that reviews point at, each for the holder of a valid token.
///
/// Everything lives in memory and in a folder of its own, which goes with it; each start of the program begins anew
/// from the sample data. As a LoopbackServer it records requests and can be told to fail or stall.
class ReviewService : public LoopbackServer {
public:
    static constexpr int DEFAULT_PORT = 3001;
    static constexpr char API_PATH[] = "api/";
    static constexpr char FILES_PATH[] = "files/";

    /// Bundles and pictures come from the sample range in `aContentFolder`.
    explicit ReviewService(const QString& aContentFolder);
    ~ReviewService();

    /// "http://127.0.0.1:<port>", to which the review tool adds "/api/" and the files' paths.
    QString ServiceRoot() const { return Root().chopped(1); }
    const std::vector<SampleLogin>& Logins() const { return _Logins; }

    /// The review as a manager receives it; null for an unknown id.
    Json Session(const QString& aId) const;
    /// The pictures kept from decisions, each as a path in the service's folder, oldest first.
    QStringList Uploads() const;

private:
    using Handler = std::function<Json()>;

    void Route(httplib::Server& aServer);

    // The endpoints. Each gives the result of its answer, or throws Refusal; the service's lock is held.
    Json SignIn(const httplib::Request& aRequest);
    Json ValidateToken(const httplib::Request& aRequest);
    Json ListUsers(const httplib::Request& aRequest);
    Json ListSessions(const httplib::Request& aRequest);
    Json FinishSession(const httplib::Request& aRequest);
    Json AssignUser(const httplib::Request& aRequest);
    Json Decide(const httplib::Request& aRequest);
    Json EditItem(const httplib::Request& aRequest);

    /// Answers with the envelope of what the handler gives, or of why it refused.
    void Answer(const httplib::Request& aRequest, httplib::Response& aResponse, const Handler& aHandler);
    void ServeFile(const httplib::Request& aRequest, httplib::Response& aResponse, const QString& aFolder);
    /// The holder of the request's token. Throws Refusal when there is none.
    const Account& Caller(const httplib::Request& aRequest) const;

    QTemporaryDir _Folder;
    const QString _BundleFolder;
    std::vector<SampleLogin> _Logins;
    mutable std::mutex _Mutex;
    std::unique_ptr<ReviewBook> _Book;
};

} // namespace Orvex::Sample
