#pragma once

#include "reviewtool/interface/ShellViews.h"
#include "reviewtool/shell/BaseMediator.h"

// The mediators of the frame around every screen. None has a screen of its own; they follow every change.
namespace Orvex::ReviewTool::View::Mediators {

/// The breadcrumb: the screen's name in lower case, or in the review screen the session's title.
class HeaderMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "HeaderMediator";

    explicit HeaderMediator(Components::HeaderViewComponent* aView) : BaseMediator(NAME, aView), _View(aView) {}

protected:
    void HandleStateChanged(ApplicationState aState) override;

private:
    QPointer<Components::HeaderViewComponent> _View;
};

/// The top menu, on view in every state after the first.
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

/// Shows the interface's background everywhere but in the review screen, where the 3D view lies behind.
class UIBackgroundMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "UIBackgroundMediator";

    explicit UIBackgroundMediator(Components::UIBackgroundComponent* aView) : BaseMediator(NAME, aView), _View(aView) {}

    void OnRegister() override;

protected:
    void HandleStateChanged(ApplicationState aState) override;

private:
    QPointer<Components::UIBackgroundComponent> _View;
};

/// Keeps the loading view hidden.
class LoadingMediator : public Mediator {
public:
    static constexpr char NAME[] = "LoadingMediator";

    explicit LoadingMediator(Components::LoadingViewComponent* aView) : Mediator(NAME), _View(aView) {}

    void OnRegister() override {
        if (_View)
            _View->Object()->SetActive(false);
    }

private:
    QPointer<Components::LoadingViewComponent> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
