/*
 * Turns a click into START_AR once the camera permission is granted, and keeps the button in step
 * with the application. State changes go to the base class, the AR notifications decide whether it
 * can be clicked, and a feature change recolours its icon.
 */
#include "showroom/ar/StartARButtonMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/localization/LocalizationProxy.h"
#include "model/records/features/USPFeatureVO.h"
#include "platform/device/CameraPermission.h"
#include "platform/ui/Graphic.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;
using Model::Enums::ApplicationState;

QStringList StartARButtonMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::AR_FAILED, OrvexBikesNotes::AR_STARTING,
            OrvexBikesNotes::AR_STOPPED, OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED};
}

void StartARButtonMediator::HandleNotification(const Notification& aNotification) {
    const QString& name = aNotification.Name();
    // A missing button takes this way too, as the base class ignores it; from here on _Button is
    // set.
    if (!_Button || name == OrvexBikesNotes::APPLICATION_STATE_CHANGED)
        return ARButtonMediator::HandleNotification(aNotification);
    // Of the AR notifications, AR_STARTING disables the button, while AR_FAILED and AR_STOPPED
    // enable it again. This keeps a second click from asking for AR while a session starts.
    if (name != OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED)
        return _Button->SetInteractable(name != OrvexBikesNotes::AR_STARTING);

    // Close-ups of the technology have a dark background.
    const bool isCloseUp = aNotification.Body(OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED) != nullptr;
    if (auto* icon = _Button->Find<Graphic>("Icon"))
        icon->SetColor(isCloseUp ? QColor(Qt::white) : QColor::fromRgbF(0.35f, 0.35f, 0.35f));
}

void StartARButtonMediator::OnRegister() {
    // In kiosk mode the click is never connected. IsShownIn checks the mode again, because state
    // changes still arrive and could otherwise bring the button back.
    if (_Button && TheLocalizationProxy()->KioskMode())
        _Button->Hide();
    else
        ARButtonMediator::OnRegister();
}

bool StartARButtonMediator::IsShownIn(ApplicationState aState) const {
    return aState != ApplicationState::AR && aState != ApplicationState::Models && !TheLocalizationProxy()->KioskMode();
}

void StartARButtonMediator::HandleClick() {
    if (CameraPermission::IsGranted()) {
        Vosk::StageLib::Utilities::Logging::DebugLogger::Log("SendNotification(OrvexBikesNotes.START_AR);");
        return SendNotification(OrvexBikesNotes::START_AR);
    }
    // A refusal sends nothing and leaves the button as it was, so the user can click it again.
    CameraPermission::Request().Then(Guard([this](bool aIsGranted) {
        if (aIsGranted)
            SendNotification(OrvexBikesNotes::START_AR);
    }));
}

} // namespace Orvex::Bikes::View::Mediators
