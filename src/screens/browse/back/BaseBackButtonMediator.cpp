/*
 * Decides what a back click sends, from a flag that the two configure explore notes set and clear
 * and from the kiosk check.
 */
#include "screens/browse/back/BaseBackButtonMediator.h"

#include "model/localization/LocalizationProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

QStringList BaseBackButtonMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::MENU_STATE_CHANGED,
            OrvexBikesNotes::CONFIGURE_EXPLORE_STARTED, OrvexBikesNotes::CONFIGURE_EXPLORE_STOPPED};
}

void BaseBackButtonMediator::HandleNotification(const Notification& aNotification) {
    const QString& name = aNotification.Name();
    // Other notes leave the flag alone; a state or menu change must not end the free look here.
    if (name == OrvexBikesNotes::CONFIGURE_EXPLORE_STARTED || name == OrvexBikesNotes::CONFIGURE_EXPLORE_STOPPED)
        _IsConfigureExploreMode = name == OrvexBikesNotes::CONFIGURE_EXPLORE_STARTED;
}

bool BaseBackButtonMediator::IsKioskShowroom() const {
    return TheApplicationProxy()->State() == ApplicationState::Explore && TheLocalizationProxy()->KioskMode();
}

void BaseBackButtonMediator::HandleButtonClick(const QString&) {
    // Tested first, so the free look can be left on a kiosk too. In a kiosk's showroom a click
    // otherwise sends nothing.
    if (_IsConfigureExploreMode)
        SendNotification(OrvexBikesNotes::EXIT_CONFIGURE_EXPLORE);
    else if (!IsKioskShowroom())
        SendNotification(OrvexBikesNotes::BACK_PRESSED);
}

} // namespace Orvex::Bikes::View::Mediators
