/*
 * Turns texts into notification records and sends them to the notification panel. An alert has a
 * single button and no response handler, while the no-access dialog has two buttons and runs the
 * caller's action on yes.
 */
#include "model/sharing/CameraProxy.h"

#include "core/dialogs/NotificationVO.h"
#include "core/notes/OrvexBikesNotes.h"

namespace Orvex::Bikes::Model::Proxies {

using Controller::Notes::OrvexBikesNotes;
using Core::Model::VO::NotificationVO;

void CameraProxy::ShowAlert(const QString& aTitle, const QString& aMessage, const QString& aButtonTitle) const {
    SendNotification(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL,
                     NotificationVO{.Title = aTitle, .Body = aMessage, .YesText = aButtonTitle, .showNoText = false});
}

void CameraProxy::ShowNoAccessDialog(const QString& aTitle, const QString& aMessage, const QString& aCancelTitle,
                                     const QString& aSettingsTitle, std::function<void()> aOpenSettings) const {
    NotificationVO dialog{.Title = aTitle, .Body = aMessage, .NoText = aCancelTitle, .YesText = aSettingsTitle};
    // The handler owns the action, so it does not depend on this call's parameters. The action
    // must not be empty, as calling an empty std::function throws.
    dialog.ResponseHandler = [open = std::move(aOpenSettings)](bool aIsYes) {
        if (aIsYes)
            open();
    };
    SendNotification(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL, dialog);
}

} // namespace Orvex::Bikes::Model::Proxies
