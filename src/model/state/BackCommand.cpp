/*
 * Answers a back request according to the screen in force: it asks for another screen through
 * SET_APPLICATION_STATE, flips the menu through SET_MENU_STATE, or does nothing. Apart from the
 * bike index, no state is changed here directly.
 */
#include "model/state/BackCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/configure/ConfigureProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::Controller::Commands {

using namespace Model::Proxies;
using Model::Enums::ApplicationState;
using Model::Enums::MenuState;
using Notes::OrvexBikesNotes;

void BackCommand::Execute(const Notification& aNotification) {
    using enum ApplicationState;
    switch (RetrieveProxy<ApplicationProxy>()->State()) {
    case AR:
    case Categories:
        // Only the hardware key leaves these screens; any other back note toggles the menu.
        return aNotification.Name() == OrvexBikesNotes::HARD_BACK_PRESSED ? GoToLastState() : ToggleMenu();
    case Configure:
        return GoTo(Explore);
    case ConfigureColor:
    case ConfigureCategoryList:
        // SetApplicationStateCommand turns Configure into ConfigureColor for a model that is not
        // configurable, so going to Configure from ConfigureColor would never leave that screen.
        return GoTo(RetrieveProxy<ProductData::ProductDataProxy>()->IsModelConfigurable() ? Configure : Explore);
    case ConfigureDetails:
        return GoTo(RetrieveProxy<ConfigureProxy>()->ConfigureDetailsBaseState);
    case Explore:
        return RetrieveProxy<LocalizationProxy>()->KioskMode() ? ToggleMenu() : LeaveExplore();
    case Models:
        return GoTo(RangeSelect);
    case RangeMenu:
        return; // Nothing lies behind the home menu.
    default:
        return GoToLastState();
    }
}

void BackCommand::GoTo(ApplicationState aState) const {
    SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, aState);
}

void BackCommand::GoToLastState() const {
    // Without a last state the request is dropped and the screen stays.
    if (const auto* application = RetrieveProxy<ApplicationProxy>(); application->HasLastState())
        GoTo(application->GetLastState());
}

void BackCommand::LeaveExplore() const {
    // The index is reset before the screen change is requested, so handlers of that request
    // already find 0.
    RetrieveProxy<ApplicationProxy>()->SetBikeIndex(0);
    GoTo(ApplicationState::RangeSelect);
}

void BackCommand::ToggleMenu() const {
    const bool isClosed = RetrieveProxy<ApplicationProxy>()->Menu() == MenuState::Close;
    SendNotification(OrvexBikesNotes::SET_MENU_STATE, isClosed ? MenuState::Open : MenuState::Close);
}

} // namespace Orvex::Bikes::Controller::Commands
