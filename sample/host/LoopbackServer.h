#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Orvex::Sample {

struct ServedRequest {
    QString Method;
    QString Path;
    QString Query;
};

/// An HTTP server on the loopback address that records its requests and can be told to misbehave.
///
/// It answers on threads of its own, so its caller may block. Mount routes, then Start; the routes, the record and the
/// faults outlive a Stop. A fault applies to every path that contains its text, and the latest one set wins.
class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    static constexpr int ANY_PORT = 0;
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    LoopbackServer();
    ~LoopbackServer();

    /// `aRoutes` is run at every Start. What its handlers refer to must outlive the server.
    void Mount(Routes aRoutes);

    /// Returns once connections are accepted. Throws std::runtime_error when the port is taken.
    void Start(int aPort = ANY_PORT);
    void Stop();
    /// Starts again on the port of the last Start.
    void Restart();

    int Port() const { return _Port; }
    /// "http://127.0.0.1:<port>/"
    static QString RootAt(int aPort);
    QString Root() const { return RootAt(_Port); }

    std::vector<ServedRequest> Requests() const;
    int CountRequests(const QString& aPathPart) const;
    void ClearRequests();

    void Fail(const QString& aPathPart, int aStatus = 500, int aTimes = ALWAYS);
    /// Answers with `aBody` in place of what the path holds.
    void Replace(const QString& aPathPart, const QByteArray& aBody);
    /// Holds the answer back until ClearFaults or Stop.
    void Stall(const QString& aPathPart);
    /// Sends half of the answer and holds the rest back until ClearFaults or Stop.
    void StallHalfway(const QString& aPathPart);
    /// Announces the whole answer, sends half of it and hangs up.
    void ComeShort(const QString& aPathPart, int aTimes = ALWAYS);
    /// Sends the client on to a loopback port where nothing listens, so that this request alone is refused.
    void Refuse(const QString& aPathPart);
    void ClearFaults();

protected:
    /// Answers with `aBody`, in full unless a fault says otherwise.
    void Send(const httplib::Request& aRequest, httplib::Response& aResponse, std::string aBody,
              const std::string& aContentType);

private:
    struct Fault {
        enum class Kind { Answer, Stall, StallHalfway, ComeShort };

        Kind What;
        QString PathPart;
        int Times = ALWAYS;
        int Status = 200;
        QByteArray Body;
        /// The value of _Releases when the fault was taken.
        int Release = 0;
    };

    bool Intercept(const httplib::Request& aRequest, httplib::Response& aResponse);
    void AddFault(Fault aFault);
    std::optional<Fault> TakeFault(const httplib::Request& aRequest, std::initializer_list<Fault::Kind> aKinds);
    void WaitForRelease(const Fault& aFault);

    std::vector<Routes> _Routes;
    std::unique_ptr<httplib::Server> _Server;
    std::thread _Listener;
    int _Port = ANY_PORT;

    mutable std::mutex _Mutex;
    std::condition_variable _Released;
    int _Releases = 0;
    bool _Stopping = false;
    std::vector<ServedRequest> _Requests;
    std::vector<Fault> _Faults;
};

} // namespace Orvex::Sample
