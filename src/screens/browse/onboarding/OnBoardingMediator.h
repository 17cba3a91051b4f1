#pragma once

#include "model/base/BaseMediator.h"
#include "screens/browse/onboarding/OnBoardingView.h"

namespace Orvex::Bikes::View::Mediators {

/// Plays the first introduction that this device has not seen, and returns to the screen it took over from.
class OnBoardingMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "OnBoardingMediator";

    explicit OnBoardingMediator(Components::OnBoardingView* aView) : BaseMediator(NAME), _View(aView) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override;

private:
    void ShowView();
    void HideView();
    void HandleVideoPrepared();
    void HandleSkip(bool aOnboardingFailed);

    QPointer<Components::OnBoardingView> _View;

    /// The id of the onboarding being shown.
    QString _CurrentOnboarding;
};

} // namespace Orvex::Bikes::View::Mediators
