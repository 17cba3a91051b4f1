#pragma once

#include "reviewtool/interface/TopMenuViewComponent.h"
#include "reviewtool/shell/BaseMediator.h"

namespace Orvex::ReviewTool::View::Mediators {

/// The top menu, on view in every state after the first. It has no screen of its own and follows every change.
class TopMenuMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "TopMenuMediator";

    explicit TopMenuMediator(Components::TopMenuViewComponent* aView) : BaseMediator(NAME, aView), _View(aView) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

protected:
    void HandleStateChanged(ApplicationState aState) override;

private:
    void ShowSignedInEntries(bool aShown) const;
    void HandleSessionListClick();
    void HandleLogoutClick();
    void HandleExitClick();

    QPointer<Components::TopMenuViewComponent> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
