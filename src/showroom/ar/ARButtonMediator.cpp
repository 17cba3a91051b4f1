/*
 * Shows or hides a button as the application state changes. Registration connects the click and
 * sets the first visibility without a fade; later state notifications fade it. Both go through
 * ApplyState, which leaves the decision to the virtual IsShownIn.
 */
#include "showroom/ar/ARButtonMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;

ARButtonMediator::ARButtonMediator(QString aName, Vosk::StageLib::UI::FadeButton* aButton, QString aMissingWarning)
    : BaseMediator(std::move(aName)), _Button(aButton), _MissingWarning(std::move(aMissingWarning)) {}

QStringList ARButtonMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED};
}

void ARButtonMediator::HandleNotification(const Notification& aNotification) {
    // The notification only triggers the update; ApplyState reads the state from the application
    // proxy, not from the body.
    if (_Button && aNotification.Name() == OrvexBikesNotes::APPLICATION_STATE_CHANGED)
        ApplyState(true);
}

void ARButtonMediator::OnRegister() {
    if (!_Button)
        return Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning(_MissingWarning);
    _Button->OnClick.Add(this, &ARButtonMediator::HandleClick);
    ApplyState(false);
}

void ARButtonMediator::OnRemove() {
    // The button can be destroyed before the mediator is removed; the QPointer then reads as null.
    if (_Button)
        _Button->OnClick.Remove(this);
}

bool ARButtonMediator::IsShownIn(Model::Enums::ApplicationState aState) const {
    // Before the first screen has opened, the state reads as AR too.
    return aState == Model::Enums::ApplicationState::AR && TheApplicationProxy()->HasStarted();
}

// Uses _Button unchecked, so a caller must have tested it first, as both do here.
void ARButtonMediator::ApplyState(bool aDoAnimate) {
    _Button->Show(IsShownIn(TheApplicationProxy()->State()), aDoAnimate);
}

} // namespace Orvex::Bikes::View::Mediators
