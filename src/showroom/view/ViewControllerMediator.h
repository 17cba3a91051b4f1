/*
 * Ties the application's notifications to one 3D view. OnRegister makes the view, and
 * notifications and the view's own events both arrive at the private handlers, which share no
 * state besides the view pointer and the review prompt.
 */
#pragma once

#include "model/base/BaseMediator.h"
#include "model/state/ApplicationState.h"
#include "showroom/view/ReviewPrompt.h"
#include "showroom/view/ViewController.h"

namespace Orvex::Bikes::View::Mediators {

/// Makes the configurator's 3D view, picks its cameras from the screen state, the selected feature and the AR marker,
/// and passes its gestures on. It also answers the back key.
class ViewControllerMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ViewControllerMediator";

    ViewControllerMediator() : BaseMediator(NAME) {}

    // Null until OnRegister has run, and again once the view is destroyed.
    Components::Viewcontroller::ViewController* ViewController() const { return _ViewController; }

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void ListenToView();
    void HandleState(Model::Enums::ApplicationState aState);
    void StopConfigureExplore() const;
    void SwitchToExplore() const;
    void SwitchToConfiguration() const;
    void SwitchToAR() const;
    void LeaveARAtOnce() const;
    void SwitchARMode(Enums::InteractionMode aFrom, Enums::InteractionMode aTo) const;
    // Takes the feature of either the bike proxy or the USP proxy. The body is in the source file,
    // so only that file can call it.
    template <class Feature>
    void ShowFeature(const Feature& aFeature) const;
    void HandleModelChanged(SceneObject* aModel) const;

    void HandleOutOfView() const;
    void HandleTransitionComplete() const;
    void HandleSwipe(Note<NoBody> aForCloseUps, Note<NoBody> aForFeatures) const;
    void HandleGesture(const QString& aType) const;
    void HandleOrbitFraction(float aFraction) const;
    void HandleDoubleTap() const;
    void HandleBackKey() const;

    bool IsExploring() const;

    // Watches the view without owning it.
    QPointer<Components::Viewcontroller::ViewController> _ViewController;
    ReviewPrompt _ReviewPrompt;
};

} // namespace Orvex::Bikes::View::Mediators
