#include "model/dialogs/ErrorNotificationCommand.h"

#include "baselib/loading/LoadFailures.h"
#include "core/dialogs/ErrorNotificationVO.h"
#include "model/dialogs/ErrorDialogProxy.h"

namespace Orvex::Bikes::Controller::Commands {

using namespace Vosk::StageLib::Utilities::Loading;
using Core::Model::Enums::NotificationType;
using Model::VO::ErrorNotificationVO;

namespace {

NotificationType DialogFor(const ErrorNotificationVO& aError) {
    if (aError.IsWarning)
        return NotificationType::NetworkWarning;
    if (aError.Exception && aError.Exception->As<HttpFailureException>())
        return NotificationType::ServerError;
    if (aError.Exception && aError.Exception->As<NetworkFailureException>())
        return NotificationType::NetworkError;
    return NotificationType::UnknownError;
}

} // namespace

void ErrorNotificationCommand::Execute(const Notification& aNotification) {
    if (const auto* error = aNotification.TryBody<ErrorNotificationVO>())
        RetrieveProxy<Model::Proxies::ErrorDialogProxy>()->Show(DialogFor(*error), error->RetryCallback);
}

} // namespace Orvex::Bikes::Controller::Commands
