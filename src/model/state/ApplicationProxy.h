#pragma once

#include "model/base/BaseProxy.h"
#include "model/enums/BikeCategory.h"
#include "model/state/ApplicationState.h"
#include "model/state/MenuState.h"
#include "platform/async/Task.h"
#include "platform/device/Screen.h"

#include <QPointer>

namespace Orvex::Bikes {
class BaseApplicationBehaviour;
}

namespace Orvex::Bikes::Model::Proxies {

/// Which screen is shown and which came before it, with the orientation and onboarding rules of each.
class ApplicationProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "ApplicationProxy";

    explicit ApplicationProxy(BaseApplicationBehaviour* aBehaviour = nullptr);
    ~ApplicationProxy() override;

    /// AR until the first screen opens.
    Enums::ApplicationState State() const { return _State; }
    /// May divert to onboarding, in which case that is the state announced.
    void SetState(Enums::ApplicationState aState);

    /// The newest state left that is neither the shop list nor the current one; the home menu when there is none.
    Enums::ApplicationState GetLastState() const;
    /// False while the only way back is to before the first screen.
    bool HasLastState() const;
    /// Whether the first screen has opened.
    bool HasStarted() const { return !_History.empty(); }

    static bool IsConfigState(Enums::ApplicationState aState);

    /// Returns to where onboarding took over or, when it failed, to the home menu.
    void ExitOnBoardingStateReset(bool aOnBoardingFailed);

    Enums::MenuState Menu() const { return _Menu; }
    void SetMenu(Enums::MenuState aMenu);

    View::Enums::BikeCategory Category() const { return _Category; }
    void SetCategory(View::Enums::BikeCategory aCategory);

    int BikeIndex() const { return _BikeIndex; }
    void SetBikeIndex(int aIndex) { _BikeIndex = aIndex; }

    /// Announces the orientation unless onboarding takes over; aForce also stores it and applies it to the screen.
    void SetScreenOrientation(ScreenOrientation aOrientation, bool aForce);
    /// The orientation last forced.
    ScreenOrientation GetScreenOrientation() const { return _CurrentOrientation; }
    bool IsLandscapeOrientation() const;

    /// Runs the task on the application behaviour.
    void RunTask(Task aTask) const;
    BaseApplicationBehaviour* ApplicationBehaviour() const;

private:
    std::optional<size_t> FindLastState() const;
    void CheckScreenOrientation();
    bool CheckOnBoarding();
    bool CanShowOnBoarding(const QString& aId) const;
    void ReportFrameRate() const;

    QPointer<BaseApplicationBehaviour> _Behaviour;
    Enums::ApplicationState _State = Enums::ApplicationState::AR;
    /// Every state that was left, oldest first.
    std::vector<Enums::ApplicationState> _History;
    Enums::ApplicationState _ExitOnBoardingState = Enums::ApplicationState::AR;
    Enums::MenuState _Menu = Enums::MenuState::Close;
    View::Enums::BikeCategory _Category = View::Enums::BikeCategory::SuperSport;
    int _BikeIndex = 0;
    bool _HasFinishedOnBoarding = false;
    ScreenOrientation _CurrentOrientation = ScreenOrientation::Portrait;
};

} // namespace Orvex::Bikes::Model::Proxies
