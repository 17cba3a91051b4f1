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
    for (const char* name : {OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL, OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL})
        GetFacade().Observers(name).Add(this, [this](const Notification&) { _IsErrorShown = false; });
}

void ErrorDialogProxy::Show(NotificationType aType, std::function<void()> aRetry) {
    const bool isWarning = aType == NotificationType::NetworkWarning;
    const bool isRedundant = isWarning && (_IsErrorShown || (_HasWarned && !aRetry));
    if (!_IsErrorShown)
        DropDeclinedRetries();
    if (aRetry)
        _Retries.push_back(std::move(aRetry));
    if (isRedundant)
        return;

    SendNotification(OrvexCoreNotes::REQUEST_NOTIFICATION,
                     Core::Model::VO::NotificationRequestVO{aType, Guard([this](bool aIsYes) { Answer(aIsYes); })});
    _IsErrorShown = !isWarning;
    _HasWarned |= isWarning;
}

void ErrorDialogProxy::DropDeclinedRetries() {
    // The first screen waits for every one of its loads, so until then a declined one gets the next chance too.
    const ApplicationProxy* application = TheApplicationProxy();
    if (!application || application->HasStarted())
        _Retries.clear();
}

void ErrorDialogProxy::Answer(bool aIsYes) {
    _IsErrorShown = false;
    if (aIsYes)
        for (const auto& retry : std::exchange(_Retries, {}))
            retry();
}

} // namespace Orvex::Bikes::Model::Proxies
