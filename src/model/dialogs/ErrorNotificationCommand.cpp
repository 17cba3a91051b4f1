/*
 * Sorts a failure report into one kind of dialog and passes it on together with its retry. Execute
 * reads the report, DialogFor picks the kind from the warning flag and the type of the exception,
 * and ErrorDialogProxy gets the result. A full disk goes out with an empty retry, which Show
 * accepts.
 */
#include "model/dialogs/ErrorNotificationCommand.h"

#include "baselib/loading/LoadFailures.h"
#include "core/dialogs/ErrorNotificationVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/dialogs/ErrorDialogProxy.h"
#include "platform/storage/NoRoomException.h"

namespace Orvex::Bikes::Controller::Commands {

using namespace Vosk::StageLib::Utilities::Loading;
using Core::Model::Enums::NotificationType;
using Model::VO::ErrorNotificationVO;

namespace {

NotificationType DialogFor(const ErrorNotificationVO& aError) {
    // The first match wins: a warning stays NetworkWarning whatever exception it carries, and an
    // exception that passes both the HTTP and the network test gets ServerError.
    if (aError.IsWarning)
        return NotificationType::NetworkWarning;
    if (aError.Exception && aError.Exception->As<NoRoomException>())
        return NotificationType::LowDiskSpace;
    if (aError.Exception && aError.Exception->As<HttpFailureException>())
        return NotificationType::ServerError;
    if (aError.Exception && aError.Exception->As<NetworkFailureException>())
        return NotificationType::NetworkError;
    // A report without an exception ends here too.
    return NotificationType::UnknownError;
}

} // namespace

void ErrorNotificationCommand::Execute(const Notification& aNotification) {
    const ErrorNotificationVO& error = aNotification.Body(Notes::OrvexBikesNotes::SHOW_ERROR_NOTIFICATION);
    const NotificationType type = DialogFor(error);
    // Its one button is OK: trying again at once would only meet the full disk again.
    const bool canRetry = type != NotificationType::LowDiskSpace;
    RetrieveProxy<Model::Proxies::ErrorDialogProxy>()->Show(type, canRetry ? error.RetryCallback : nullptr);
}

} // namespace Orvex::Bikes::Controller::Commands
