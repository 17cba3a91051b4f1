/*
 * Turns two notifications into calls on the loading panel: one carries the fraction loaded, the
 * other only prompts a look at the application's current state.
 */
#include "screens/browse/loading/LoadingPanelMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;

namespace {

bool IsEnteredWithWipe(Model::Enums::ApplicationState aState) {
    using enum Model::Enums::ApplicationState;
    return aState == Categories || aState == Models || aState == CountrySelect;
}

} // namespace

QStringList LoadingPanelMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::DATA_LOAD_PROGRESS, OrvexBikesNotes::APPLICATION_STATE_CHANGED};
}

void LoadingPanelMediator::HandleNotification(const Notification& aNotification) {
    if (!_LoadingPanel)
        return;
    // The other branch needs no name check, as just two notes are subscribed to. Repeated state
    // changes do not repeat the wipe, because the panel ignores Hide once hidden.
    if (aNotification.Name() == OrvexBikesNotes::DATA_LOAD_PROGRESS)
        _LoadingPanel->SetProgress(aNotification.Body(OrvexBikesNotes::DATA_LOAD_PROGRESS));
    else if (TheApplicationProxy() && IsEnteredWithWipe(TheApplicationProxy()->State()))
        _LoadingPanel->Hide(true);
}

} // namespace Orvex::Bikes::View::Mediators
