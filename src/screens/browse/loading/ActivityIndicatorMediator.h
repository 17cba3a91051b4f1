#pragma once

#include "platform/mvc/Mediator.h"
#include "screens/browse/loading/LoadingPanel.h"

#include <set>

namespace Orvex::Bikes::View::Mediators {

/// Shows the spinner and the loading panel while at least one requester holds them. Requests are not counted.
class ActivityIndicatorMediator : public Mediator {
public:
    static constexpr char NAME[] = "ActivityIndicatorMediator";

    /// Requests that name nobody share the one id that is absent.
    using RequesterId = std::optional<QString>;

    ActivityIndicatorMediator(SceneObject* aIndicator, Components::Loading::LoadingPanel* aLoadingPanel)
        : Mediator(NAME), _Indicator(aIndicator), _LoadingPanel(aLoadingPanel) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override { Hide(); }

    void AddShowLoadingRequest(const RequesterId& aId);
    void RemoveShowLoadingRequest(const RequesterId& aId);
    void RemoveAllLoadingRequests();

private:
    void Show();
    void Hide();

    QPointer<SceneObject> _Indicator;
    QPointer<Components::Loading::LoadingPanel> _LoadingPanel;
    std::set<RequesterId> _Requesters;
};

} // namespace Orvex::Bikes::View::Mediators
