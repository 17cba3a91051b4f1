/*
 * Links the render server's behaviour to its facade, and sends CORE_APPLICATION_DESTROYED through
 * that facade when it is ending.
 */
#include "apps/render-server/ApplicationBehaviour.h"

#include "apps/render-server/ApplicationFacade.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer {

Facade& ApplicationBehaviour::GetApplicationFacade() const {
    return ApplicationFacade::GetInstance();
}

void ApplicationBehaviour::OnFacadeEnding(Facade& aFacade) {
    aFacade.SendNotification(Controller::Notes::RenderServerNotes::CORE_APPLICATION_DESTROYED);
}

} // namespace Orvex::RenderServer
