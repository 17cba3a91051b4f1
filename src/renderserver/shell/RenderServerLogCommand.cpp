#include "renderserver/shell/RenderServerLogCommand.h"

#include "platform/net/socket/SocketError.h"
#include "renderserver/shell/ErrorLogProxy.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Controller::Commands {

using Model::Proxies::ErrorLogProxy;
using Model::Proxies::ErrorLogTypes;
using Notes::RenderServerNotes;

namespace {

QString Describe(SocketErrorCode aCode) {
    static const QStringList texts{"unknown transport", "session id unknown", "bad handshake method", "bad request",
                                   "unknown",           "internal error",     "user error",           "custom error"};
    return "Socket connection failed with error: " + texts.value(static_cast<int>(aCode), "unknown");
}

} // namespace

void RenderServerLogCommand::Execute(const Notification& aNotification) {
    static const std::map<QString, ErrorLogTypes> levels{{RenderServerNotes::LOG_DEBUG, ErrorLogTypes::DEBUG},
                                                         {RenderServerNotes::LOG_INFO, ErrorLogTypes::INFO},
                                                         {RenderServerNotes::LOG_WARNING, ErrorLogTypes::WARNING},
                                                         {RenderServerNotes::LOG_ERROR, ErrorLogTypes::ERROR}};
    const auto* log = RetrieveProxy<ErrorLogProxy>();
    if (aNotification.Name() == RenderServerNotes::RENDER_SERVER_ERROR)
        log->LogError(Describe(aNotification.Body<SocketErrorCode>()), ErrorLogTypes::ERROR);
    else
        log->LogError(aNotification.Body<QString>(), levels.at(aNotification.Name()));
}

} // namespace Orvex::RenderServer::Controller::Commands
