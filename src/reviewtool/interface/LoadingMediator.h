/*
 * Switches the loading view's object off once, at registration, and does nothing more after that.
 */
#pragma once

#include "platform/mvc/Mediator.h"
#include "reviewtool/interface/LoadingViewComponent.h"

#include <QPointer>

namespace Orvex::ReviewTool::View::Mediators {

/// Keeps the loading view hidden.
class LoadingMediator : public Mediator {
public:
    static constexpr char NAME[] = "LoadingMediator";

    explicit LoadingMediator(Components::LoadingViewComponent* aView) : Mediator(NAME), _View(aView) {}

    void OnRegister() override {
        // The view belongs to the scene, and the QPointer reads null once it has been destroyed.
        if (_View)
            _View->Object()->SetActive(false);
    }

private:
    QPointer<Components::LoadingViewComponent> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
