/*
 * Turns a change of application state into showing or hiding the mediator's view, and looks up the
 * proxies that derived mediators use.
 */
#include "reviewtool/shell/BaseMediator.h"

#include "reviewtool/annotations/AnnotationsProxy.h"
#include "reviewtool/client/ReviewManagementProxy.h"

namespace Orvex::ReviewTool::View::Mediators {

using namespace Model::Proxies;

void BaseMediator::HandleNotification(const Notification& aNotification) {
    if (aNotification.Name() == Notes::APPLICATION_STATE_CHANGED)
        HandleStateChanged(aNotification.Body(Notes::APPLICATION_STATE_CHANGED));
}

// On a move from SessionList to Review, a mediator for SessionList finds its own state as the last
// one and hides, while one for Login does nothing. This relies on the proxy recording the state it
// leaves before it notifies.
void BaseMediator::HandleStateChanged(ApplicationState aState) {
    if (ViewState == ApplicationState::None)
        return;
    if (aState == ViewState)
        ShowView();
    else if (const auto* application = TheApplicationProxy(); application && application->GetLastState() == ViewState)
        HideView();
}

void BaseMediator::ShowView() {
    // A view that was deleted, never given, or is no IViewComponent gives null here and is
    // skipped.
    if (auto* view = dynamic_cast<Components::IViewComponent*>(_View.data()))
        view->Show();
}

void BaseMediator::HideView() {
    if (auto* view = dynamic_cast<Components::IViewComponent*>(_View.data()))
        view->Hide();
}

ReviewManagementProxy* BaseMediator::TheReviewManagementProxy() const {
    return RetrieveProxy<ReviewManagementProxy>();
}

AnnotationsProxy* BaseMediator::TheAnnotationsProxy() const {
    return RetrieveProxy<AnnotationsProxy>();
}

BaseMediator::ApplicationState BaseMediator::CurrentState() const {
    const auto* application = TheApplicationProxy();
    // None also stands for a proxy that is not registered.
    return application ? application->State() : ApplicationState::None;
}

} // namespace Orvex::ReviewTool::View::Mediators
