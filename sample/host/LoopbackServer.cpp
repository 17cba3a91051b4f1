/*
 * Runs an HTTP server on the loopback address that records requests and can be told to misbehave.
 * Intercept sees each request before the mounted routes do: it takes a matching fault, records the
 * request, and then answers, waits or lets the routes go on. Faults that need the body take effect
 * in Send, which routes call to answer. Handlers run on the server's threads, so the requests,
 * faults and release count are shared under one mutex, and stalled handlers wait there until
 * ClearFaults or Stop wakes them.
 */
#include "sample/host/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <ranges>

namespace Orvex::Sample {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
// A stalled answer occupies a thread, and must not starve the others.
constexpr size_t THREADS = 32;

void Configure(httplib::Server& aServer) {
    aServer.new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    // Stopping waits for idle connections, so none is kept.
    aServer.set_keep_alive_max_count(1);
    aServer.set_keep_alive_timeout(1);
    // The default, SO_REUSEPORT, would let two servers share a port unnoticed.
    aServer.set_socket_options([](socket_t aSocket) {
        const int on = 1;
        setsockopt(aSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

/// The port bound, or -1.
int Bind(httplib::Server& aServer, int aPort) {
    if (aPort == LoopbackServer::ANY_PORT)
        return aServer.bind_to_any_port(LOOPBACK);
    return aServer.bind_to_port(LOOPBACK, aPort) ? aPort : -1;
}

// Doubles as the mark by which Intercept tells a refusal from an ordinary answer, so a Fail with
// this status also redirects to a closed port.
constexpr int TEMPORARY_REDIRECT = 307;

/// A port of the loopback address that was free a moment ago. It was bound without listening, and so refuses.
int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    const bool isBound = bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                         getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    if (!isBound)
        throw std::runtime_error("No loopback port is free");
    return ntohs(address.sin_port);
}

} // namespace

LoopbackServer::LoopbackServer() = default;

// The listener thread must be joined before its member is destroyed, or the program would
// terminate.
LoopbackServer::~LoopbackServer() {
    Stop();
}

// Routes are handed to the server while it starts, so one mounted on a running server takes effect
// at the next start.
void LoopbackServer::Mount(Routes aRoutes) {
    _Routes.push_back(std::move(aRoutes));
}

void LoopbackServer::Start(int aPort) {
    // Gives up the old port first, without which Restart could not bind the same one again.
    Stop();
    auto server = std::make_unique<httplib::Server>();
    Configure(*server);
    server->set_pre_routing_handler([this](const httplib::Request& aRequest, httplib::Response& aResponse) {
        using enum httplib::Server::HandlerResponse;
        return Intercept(aRequest, aResponse) ? Handled : Unhandled;
    });
    for (const Routes& routes : _Routes)
        routes(*server);

    const int port = Bind(*server, aPort);
    if (port < 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(aPort) +
                                 ": it is in use, or reserved for the system.");
    // Holds the port actually bound, also when any port was asked for, so Restart comes back at
    // the same address. If binding fails, the former port is kept.
    _Port = port;
    _Stopping = false;
    _Server = std::move(server);
    _Listener = std::thread([this] { _Server->listen_after_bind(); });
    // A stop that comes before the listener runs would be lost.
    while (!_Server->is_running())
        std::this_thread::yield();
}

void LoopbackServer::Stop() {
    if (!_Server)
        return;
    {
        // Setting the flag under the lock means that a handler about to wait either sees it or is
        // already waiting when the notification comes.
        const std::scoped_lock lock(_Mutex);
        _Stopping = true;
    }
    _Server->stop();
    // Must come before the join: the listener finishes only after its handlers do, and a stalled
    // one would hold it up.
    _Released.notify_all();
    _Listener.join();
    _Server.reset();
}

void LoopbackServer::Restart() {
    // Mounted routes, recorded requests and faults all outlive the server, so they carry over.
    Start(_Port);
}

QString LoopbackServer::RootAt(int aPort) {
    return QString("http://%1:%2/").arg(LOOPBACK).arg(aPort);
}

std::vector<ServedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_Mutex);
    return _Requests;
}

int LoopbackServer::CountRequests(const QString& aPathPart) const {
    const std::scoped_lock lock(_Mutex);
    return int(std::ranges::count_if(_Requests, [&](const auto& aSeen) { return aSeen.Path.contains(aPathPart); }));
}

void LoopbackServer::ClearRequests() {
    const std::scoped_lock lock(_Mutex);
    _Requests.clear();
}

void LoopbackServer::Fail(const QString& aPathPart, int aStatus, int aTimes) {
    AddFault({.What = Fault::Kind::Answer, .PathPart = aPathPart, .Times = aTimes, .Status = aStatus});
}

void LoopbackServer::Replace(const QString& aPathPart, const QByteArray& aBody) {
    AddFault({.What = Fault::Kind::Answer, .PathPart = aPathPart, .Body = aBody});
}

void LoopbackServer::Stall(const QString& aPathPart) {
    AddFault({.What = Fault::Kind::Stall, .PathPart = aPathPart});
}

void LoopbackServer::StallHalfway(const QString& aPathPart) {
    AddFault({.What = Fault::Kind::StallHalfway, .PathPart = aPathPart});
}

void LoopbackServer::ComeShort(const QString& aPathPart, int aTimes) {
    AddFault({.What = Fault::Kind::ComeShort, .PathPart = aPathPart, .Times = aTimes});
}

void LoopbackServer::Refuse(const QString& aPathPart) {
    AddFault({.What = Fault::Kind::Answer, .PathPart = aPathPart, .Status = TEMPORARY_REDIRECT});
}

void LoopbackServer::ClearFaults() {
    const std::scoped_lock lock(_Mutex);
    _Faults.clear();
    // A stalled answer waits for this number to differ from the one it remembered. Counting,
    // rather than setting a flag, lets faults added later stall again.
    ++_Releases;
    _Released.notify_all();
}

void LoopbackServer::Send(const httplib::Request& aRequest, httplib::Response& aResponse, std::string aBody,
                          const std::string& aContentType) {
    // Only these two kinds are taken here, since they need the body; Intercept has left them in
    // place.
    const auto fault = TakeFault(aRequest, {Fault::Kind::StallHalfway, Fault::Kind::ComeShort});
    if (!fault) {
        aResponse.set_content(aBody, aContentType);
        return;
    }
    // Read before the body is moved into the closure.
    const size_t size = aBody.size();
    auto inHalves = [this, fault, body = std::move(aBody)](size_t aOffset, size_t aLength, httplib::DataSink& aSink) {
        const size_t half = aLength / 2;
        aSink.write(body.data() + aOffset, half);
        // Breaks off after half of the announced length: for 1001 bytes, the client gets 500.
        if (fault->What == Fault::Kind::ComeShort)
            return false;
        WaitForRelease(*fault);
        return aSink.write(body.data() + aOffset + half, aLength - half);
    };
    aResponse.set_content_provider(size, aContentType, std::move(inHalves));
}

bool LoopbackServer::Intercept(const httplib::Request& aRequest, httplib::Response& aResponse) {
    // The fault is taken first, so that whoever has seen the request recorded can also release it.
    const auto fault = TakeFault(aRequest, {Fault::Kind::Answer, Fault::Kind::Stall});
    {
        const std::scoped_lock lock(_Mutex);
        _Requests.push_back({QString::fromStdString(aRequest.method), QString::fromStdString(aRequest.path),
                             QString::fromStdString(aRequest.target).section('?', 1)});
    }
    if (!fault)
        return false;
    if (fault->What == Fault::Kind::Stall) {
        WaitForRelease(*fault);
        // Once released, the request goes on to its route as if nothing had happened.
        return false;
    }
    aResponse.status = fault->Status;
    // The root's closing slash is cut off because the target brings its own.
    if (fault->Status == TEMPORARY_REDIRECT)
        aResponse.set_redirect(RootAt(ClosedPort()).chopped(1).toStdString() + aRequest.target, TEMPORARY_REDIRECT);
    else
        aResponse.set_content(fault->Body.toStdString(), "application/octet-stream");
    return true;
}

void LoopbackServer::AddFault(Fault aFault) {
    const std::scoped_lock lock(_Mutex);
    _Faults.push_back(std::move(aFault));
}

std::optional<LoopbackServer::Fault> LoopbackServer::TakeFault(const httplib::Request& aRequest,
                                                               std::initializer_list<Fault::Kind> aKinds) {
    const QString path = QString::fromStdString(aRequest.path);
    const std::scoped_lock lock(_Mutex);
    // The newest matching fault wins. One with two times left serves two requests and is then
    // passed over, so that an older one can apply again.
    for (Fault& fault : _Faults | std::views::reverse) {
        if (fault.Times == 0 || !path.contains(fault.PathPart) || std::ranges::count(aKinds, fault.What) == 0)
            continue;
        if (fault.Times != ALWAYS)
            --fault.Times;
        // Noted under the same lock that finds the fault, so a ClearFaults at any later moment
        // changes the number and releases this request.
        fault.Release = _Releases;
        return fault;
    }
    return std::nullopt;
}

void LoopbackServer::WaitForRelease(const Fault& aFault) {
    std::unique_lock lock(_Mutex);
    // The condition is tested before sleeping too, so a release that came between taking the fault
    // and waiting is not missed.
    _Released.wait(lock, [&] { return _Stopping || _Releases != aFault.Release; });
}

} // namespace Orvex::Sample
