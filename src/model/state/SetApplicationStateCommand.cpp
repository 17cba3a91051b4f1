/*
 * Takes the requested screen from the note, adjusts it to the AR session and the current model,
 * and stores the result in ApplicationProxy.
 */
#include "model/state/SetApplicationStateCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ARSession.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::Controller::Commands {

using namespace Model::Proxies;
using Model::Enums::ApplicationState;

void SetApplicationStateCommand::Execute(const Notification& aNotification) {
    ApplicationState state = aNotification.Body(Notes::OrvexBikesNotes::SET_APPLICATION_STATE);

    const ARSession* session = RetrieveProxy<ARSession>();
    // The session may be null, and one that is no longer starting gets no stop from here.
    if (state != ApplicationState::AR && session && session->IsStarting())
        SendNotification(Notes::OrvexBikesNotes::STOP_AR);

    // Without accessories only the colour is left to choose.
    if (state == ApplicationState::Configure && !RetrieveProxy<ProductData::ProductDataProxy>()->IsModelConfigurable())
        state = ApplicationState::ConfigureColor;

    // May differ from the request: Configure can arrive here as ConfigureColor.
    RetrieveProxy<ApplicationProxy>()->SetState(state);
}

} // namespace Orvex::Bikes::Controller::Commands
