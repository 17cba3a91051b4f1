/*
 * Writes messages to Qt's log at a level chosen by the caller.
 */
#pragma once

#include "platform/mvc/Proxy.h"

#include <QDebug>

namespace Orvex::RenderServer::Model::Proxies {

enum class ErrorLogTypes { DEBUG, INFO, WARNING, ERROR };

class ErrorLogProxy : public Proxy {
public:
    static constexpr char NAME[] = "ErrorLogProxy";

    ErrorLogProxy() : Proxy(NAME) {}

    // DEBUG has no branch of its own and goes to qInfo, like INFO. Without noquote, Qt would print
    // the text in quotes.
    void LogError(const QString& aMessage, ErrorLogTypes aType) const {
        (aType == ErrorLogTypes::ERROR     ? qCritical()
         : aType == ErrorLogTypes::WARNING ? qWarning()
                                           : qInfo())
                .noquote()
            << aMessage;
    }
};

} // namespace Orvex::RenderServer::Model::Proxies
