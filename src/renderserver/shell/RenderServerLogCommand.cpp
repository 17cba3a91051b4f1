/*
 * Passes log notes and socket errors to ErrorLogProxy. Execute treats RENDER_SERVER_ERROR apart,
 * since its body is a code that Describe must turn into text; the other notes carry their text and
 * find their level in LEVELS.
 */
#include "renderserver/shell/RenderServerLogCommand.h"

#include "platform/net/socket/SocketError.h"
#include "renderserver/shell/ErrorLogProxy.h"
#include "renderserver/shell/RenderServerNotes.h"

#include <utility>

namespace Orvex::RenderServer::Controller::Commands {

using Model::Proxies::ErrorLogProxy;
using Model::Proxies::ErrorLogTypes;
using Notes::RenderServerNotes;

namespace {

// Code 3 gives "bad request". A code outside the list, negative or above 7, gives "unknown"
// instead of failing.
QString Describe(SocketErrorCode aCode) {
    static const QStringList texts{"unknown transport", "session id unknown", "bad handshake method", "bad request",
                                   "unknown",           "internal error",     "user error",           "custom error"};
    return "Socket connection failed with error: " + texts.value(static_cast<int>(aCode), "unknown");
}

// Pairs a text note with its level, so a new log note needs a row here.
constexpr std::pair<Note<QString>, ErrorLogTypes> LEVELS[]{{RenderServerNotes::LOG_DEBUG, ErrorLogTypes::DEBUG},
                                                           {RenderServerNotes::LOG_INFO, ErrorLogTypes::INFO},
                                                           {RenderServerNotes::LOG_WARNING, ErrorLogTypes::WARNING},
                                                           {RenderServerNotes::LOG_ERROR, ErrorLogTypes::ERROR}};

} // namespace

void RenderServerLogCommand::Execute(const Notification& aNotification) {
    const auto* log = RetrieveProxy<ErrorLogProxy>();
    if (aNotification.Name() == RenderServerNotes::RENDER_SERVER_ERROR)
        return log->LogError(Describe(aNotification.Body(RenderServerNotes::RENDER_SERVER_ERROR)),
                             ErrorLogTypes::ERROR);
    // A note without a row is passed over and nothing is logged.
    for (const auto& [note, level] : LEVELS)
        if (aNotification.Name() == note)
            return log->LogError(aNotification.Body(note), level);
}

} // namespace Orvex::RenderServer::Controller::Commands
