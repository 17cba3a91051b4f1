#include "model/dialogs/ErrorDialogProxy.h"

#include "core/dialogs/NotificationRequestVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::Model::Proxies {

using Controller::Notes::OrvexBikesNotes;
using Core::Controller::Notes::OrvexCoreNotes;
using Core::Model::Enums::NotificationType;

void ErrorDialogProxy::OnRegister() {
    // The dialog can also go unanswered: the back key closes it, and any other dialog takes its place.
    for (const QString& name :
         QStringList{OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL, OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL})
        GetFacade().Observers(name).Add(this, [this](const Notification&) { _IsErrorShown = false; });
}

void ErrorDialogProxy::Show(NotificationType aType, std::function<void()> aRetry) {
    const bool isWarning = aType == NotificationType::NetworkWarning;
    const bool isRedundant = isWarning && (_IsErrorShown || _HasWarned);
    if (!_IsErrorShown)
        DropDeclinedRetries();
    if (aRetry)
        (isWarning ? _Reloads : _Retries).push_back(std::move(aRetry));
    if (isRedundant)
        return;

    SendNotification(OrvexCoreNotes::REQUEST_NOTIFICATION,
                     Core::Model::VO::NotificationRequestVO{
                         aType, Guard([this, isWarning](bool aIsYes) { Answer(aIsYes, isWarning); })});
    _IsErrorShown = !isWarning;
    _HasWarned |= isWarning;
}

void ErrorDialogProxy::DropDeclinedRetries() {
    // The first screen waits for every one of its loads, so until then a declined one gets the next chance too.
    const ApplicationProxy* application = TheApplicationProxy();
    if (!application || application->HasStarted()) {
        _Retries.clear();
        _Reloads.clear();
    }
}

void ErrorDialogProxy::Answer(bool aIsYes, bool aIsWarning) {
    _IsErrorShown = false;
    if (!aIsYes)
        return;
    std::vector<std::function<void()>> retries = std::exchange(_Retries, {});
    // OK to a warning asks for nothing: were the reloads to run, the host could answer them with the warning again.
    if (!aIsWarning)
        std::ranges::move(std::exchange(_Reloads, {}), std::back_inserter(retries));
    for (const auto& retry : retries)
        retry();
}

} // namespace Orvex::Bikes::Model::Proxies
