#pragma once

#include "model/base/BaseMediator.h"
#include "screens/browse/loading/LoadingPanel.h"

namespace Orvex::Bikes::View::Mediators {

/// Passes load progress to the loading panel, and wipes the panel away for the screens that ask for it.
class LoadingPanelMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "LoadingPanelMediator";

    explicit LoadingPanelMediator(Components::Loading::LoadingPanel* aLoadingPanel)
        : BaseMediator(NAME), _LoadingPanel(aLoadingPanel) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    QPointer<Components::Loading::LoadingPanel> _LoadingPanel;
};

} // namespace Orvex::Bikes::View::Mediators
