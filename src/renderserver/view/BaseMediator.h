/*
 * Keeps a copy of the last announced application state for the mediators derived from it. A
 * derived class that overrides the list of interests or the handler has to call the version here
 * as well, or its state stays at None.
 */
#pragma once

#include "core/loading/AssetBundlesProxy.h"
#include "platform/mvc/Mediator.h"
#include "renderserver/shell/ApplicationState.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::View::Mediators {

/// The base of the render server's mediators, which follows the application's state.
class BaseMediator : public Mediator {
public:
    using Mediator::Mediator;

    Model::Enums::ApplicationState ViewState() const { return _ViewState; }

    QStringList ListNotificationInterests() const override { return {Notes::APPLICATION_STATE_CHANGED}; }

    void HandleNotification(const Notification& aNotification) override {
        if (aNotification.Name() == Notes::APPLICATION_STATE_CHANGED)
            HandleStateChanged(aNotification.Body(Notes::APPLICATION_STATE_CHANGED));
    }

protected:
    using Notes = Controller::Notes::RenderServerNotes;

    // The hook for reacting to a state. An override calls this one first so that ViewState()
    // already gives the new value.
    virtual void HandleStateChanged(Model::Enums::ApplicationState aState) { _ViewState = aState; }

    auto* TheAssetBundlesProxy() const { return RetrieveProxy<Core::Model::Proxies::Loading::AssetBundlesProxy>(); }

private:
    Model::Enums::ApplicationState _ViewState = Model::Enums::ApplicationState::None;
};

} // namespace Orvex::RenderServer::View::Mediators
