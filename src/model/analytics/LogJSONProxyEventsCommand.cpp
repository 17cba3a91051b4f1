/*
 * Turns a log event of the JSON loader into an analytics event: its type goes into the category,
 * its file id becomes the action and its shortened message the value.
 */
#include "model/analytics/LogJSONProxyEventsCommand.h"

#include "core/configuration/Config.h"
#include "core/loading/JSONProxyEvent.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/localization/LanguageUtilities.h"

namespace Orvex::Bikes::Controller::Commands {

using Core::Configuration::Config;
using Model::Proxies::AnalyticsProxy;

namespace {
constexpr int MAX_VALUE_LENGTH = 100;
}

void LogJSONProxyEventsCommand::Execute(const Notification& aNotification) {
    const auto& event = aNotification.Body(Core::Controller::Notes::OrvexCoreNotes::JSONPROXY_LOG_EVENT);
    QString message = event.Message;
    // Done before the cut, so that a long path neither uses up the 100 characters nor gets cut
    // where replace would no longer match it.
    message.replace(Config::GetDefaultAPIPath(), "api://").replace(Config::GetDefaultDataPath(), "data://");
    AnalyticsProxy::TrackEvent(QString(AnalyticsProxy::CAT_APPLOGS) + '_' + event.Type.toUpper(),
                               QString(event.FileId).replace('-', '_'),
                               Model::LanguageUtilities::GetTextLimit(message, MAX_VALUE_LENGTH, {}));
}

} // namespace Orvex::Bikes::Controller::Commands
