/*
 * Answers OPEN_EXTERNAL_LINK with a question instead of opening the link at once. Execute sends
 * the panel the localised texts and a handler, and the link is opened when that handler is called
 * with yes. An empty link ends the command before anything is shown.
 */
#include "model/dialogs/OpenUrlCommand.h"

#include "baselib/logging/DebugLogger.h"
#include "core/dialogs/NotificationVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/dialogs/OpenOnYes.h"
#include "model/localization/LocalizationProxy.h"

namespace Orvex::Bikes::Controller::Commands {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

void OpenUrlCommand::Execute(const Notification& aNotification) {
    DebugLogger::Log("open ext link");
    const QString& link = aNotification.Body(Notes::OrvexBikesNotes::OPEN_EXTERNAL_LINK);
    if (link.isEmpty())
        return;

    DebugLogger::Log("ShowOpenUrlNotification");
    const auto* texts = RetrieveProxy<Model::Proxies::LocalizationProxy>();
    // The link is only a reference to the notification's body. OpenOnYes captures a copy, so the
    // answer can come later.
    const Core::Model::VO::NotificationVO question{
        .Title = texts->GetText("APP_NOTIFICATIONS_OPEN_LINK", "NA"),
        .Body = texts->GetText("APP_NOTIFICATIONS_OPEN_LINK_DETAILS", "NA"),
        .NoText = texts->GetText("APP_NOTIFICATIONS_NO"),
        .YesText = texts->GetText("APP_NOTIFICATIONS_YES"),
        .ResponseHandler = OpenOnYes(link),
    };
    SendNotification(Notes::OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL, question);
}

} // namespace Orvex::Bikes::Controller::Commands
