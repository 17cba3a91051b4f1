/*
 * Steers one 3D view from application notifications and sends the view's events back out as
 * notifications. OnRegister makes the view and subscribes to it; HandleNotification then sorts
 * each message to a handler, and the Switch methods and ShowFeature choose the rendering mode and
 * the interaction mode. Calls that set both modes set the rendering mode first. Leaving AR for the
 * showroom takes two stages: the new state starts a camera flight, and HandleTransitionComplete
 * asks for the session to stop when that flight is over.
 */
#include "showroom/view/ViewControllerMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/features/USPFeatureProxy.h"
#include "model/state/ARSession.h"
#include "model/state/ApplicationProxy.h"
#include "model/state/BaseApplicationBehaviour.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Runtime.h"

namespace Orvex::Bikes::View::Mediators {

using Components::Cameras::CameraTransform;
using Enums::InteractionMode;
using Enums::RenderingMode;
using Model::Enums::ApplicationState;
using Model::Proxies::AnalyticsProxy;
using Notes = Controller::Notes::OrvexBikesNotes;

namespace {

/// The configuration view is composed for a wide screen. A squarer one opens the lens until it sees as much from side
/// to side, or the bike beside the list would run off its edge.
std::shared_ptr<CameraTransform> FitToScreen(const CameraTransform& aView) {
    constexpr float COMPOSED_ASPECT = 16.0f / 9;
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Half the picture's width is this tangent times the aspect, so the needed height comes from
    // tangents and not from scaling the angle. With a field of view of 40 degrees on a 4:3 screen,
    // 0.364 * 1.778 / 1.333 gives 0.485, and the lens opens to about 51.8 degrees.
    const float halfHeight = std::tan(glm::radians(aView.FieldOfView() / 2));
    // A copy, as aView is the bike configuration's own camera and must keep the composed angle for
    // the next call.
    auto pose = std::make_shared<CameraTransform>(aView);
    if (aspect < COMPOSED_ASPECT)
        pose->SetFieldOfView(2 * glm::degrees(std::atan(halfHeight * COMPOSED_ASPECT / aspect)));
    return pose;
}

} // namespace

void ViewControllerMediator::OnRegister() {
    _ViewController = Components::Viewcontroller::ViewController::Create();
    ListenToView();
    if (BaseApplicationBehaviour* application = BaseApplicationBehaviour::Instance()) {
        application->OnBackButtonPressed.Add(this, &ViewControllerMediator::HandleBackKey);
        application->OnHardBackButtonPressed.Add(this, &ViewControllerMediator::HandleBackKey);
    }
}

QStringList ViewControllerMediator::ListNotificationInterests() const {
    return {Notes::AR_STOPPED,
            Notes::AR_MARKER_FOUND,
            Notes::AR_MARKER_LOST,
            Notes::EXIT_CONFIGURE_EXPLORE,
            Notes::PREFAB_READY,
            Notes::BIKE_FEATURE_CHANGED,
            Notes::BIKE_USP_FEATURE_CHANGED,
            Notes::APPLICATION_STATE_CHANGED};
}

void ViewControllerMediator::HandleNotification(const Notification& aNotification) {
    // The pointer clears itself when the view is destroyed, and notifications that come later are
    // dropped.
    if (!_ViewController)
        return;
    const QString& name = aNotification.Name();
    // The two feature notifications exclude each other: IsTechUSPActive picks the proxy that
    // counts, and a change in the other one does not move the camera.
    if (name == Notes::APPLICATION_STATE_CHANGED)
        HandleState(aNotification.Body(Notes::APPLICATION_STATE_CHANGED));
    else if (name == Notes::EXIT_CONFIGURE_EXPLORE)
        SwitchToConfiguration();
    else if (name == Notes::BIKE_FEATURE_CHANGED && !TheBikeProxy()->IsTechUSPActive())
        ShowFeature(TheBikeProxy()->GetFeature());
    else if (name == Notes::BIKE_USP_FEATURE_CHANGED && TheBikeProxy()->IsTechUSPActive())
        ShowFeature(TheUSPFeatureProxy()->GetFeature());
    else if (name == Notes::AR_MARKER_FOUND)
        SwitchARMode(InteractionMode::ARGyro, InteractionMode::ARMarker);
    else if (name == Notes::AR_MARKER_LOST)
        SwitchARMode(InteractionMode::ARMarker, InteractionMode::ARGyro);
    else if (name == Notes::AR_STOPPED)
        _ViewController->SetVideoTexture(nullptr);
    else if (name == Notes::PREFAB_READY)
        HandleModelChanged(aNotification.Body(Notes::PREFAB_READY));
}

void ViewControllerMediator::ListenToView() {
    auto& view = *_ViewController;
    view.ObjectWentOutOfView.Add(this, &ViewControllerMediator::HandleOutOfView);
    view.SceneTextureChanged.Add(
        this, [this] { SendNotification(Notes::SCENE_TEXTURE_CHANGED, _ViewController->SceneTexture()); });
    view.TransitionComplete.Add(this, &ViewControllerMediator::HandleTransitionComplete);
    view.SelectNextFeature.Add(
        this, [this] { HandleSwipe(Notes::SELECT_NEXT_USP_FEATURE, Notes::SELECT_NEXT_BIKE_FEATURE); });
    view.SelectPreviousFeature.Add(
        this, [this] { HandleSwipe(Notes::SELECT_PREVIOUS_USP_FEATURE, Notes::SELECT_PREVIOUS_BIKE_FEATURE); });
    view.ExploreCameraGesture.Add(this, [this](const auto&, const QString& aType) { HandleGesture(aType); });
    view.ConfigureExploreFractionChanged.Add(this, &ViewControllerMediator::HandleOrbitFraction);
    // The tap takes the long way round: the notification comes back to HandleNotification, which
    // flies to the configuration view.
    view.SingleTap.Add(this, [this] {
        if (_ViewController->IsConfigureExploreMode())
            SendNotification(Notes::EXIT_CONFIGURE_EXPLORE);
    });
    view.DoubleTap.Add(this, &ViewControllerMediator::HandleDoubleTap);
}

void ViewControllerMediator::HandleState(ApplicationState aState) {
    switch (aState) {
    case ApplicationState::AR:
        SwitchToAR();
        break;
    case ApplicationState::Configure:
    case ApplicationState::ConfigureColor:
    case ApplicationState::Explore:
        SwitchToExplore();
        _ViewController->SetQuality(RenderSettings::HIGHEST_QUALITY);
        break;
    case ApplicationState::ConfigureDetails:
    case ApplicationState::ConfigureCategoryList:
        SwitchToConfiguration();
        break;
    case ApplicationState::CountrySelect:
    case ApplicationState::Models:
        StopConfigureExplore();
        _ViewController->SetInteractionMode(InteractionMode::None);
        _ViewController->SetQuality(0);
        break;
    case ApplicationState::RangeSelect:
        _ReviewPrompt.OfferIfDue(GetFacade());
        break;
    default:
        break;
    }
    // By now SwitchToExplore or SwitchToConfiguration may have put the rendering mode back. What
    // remains are states without such a call, for example RangeSelect, and a configuration that
    // lacked its camera and returned early.
    if (aState != ApplicationState::AR && _ViewController->RenderingMode() == RenderingMode::AR)
        LeaveARAtOnce();
}

/// For a screen that has no camera flight of its own, whose end would stop the session.
void ViewControllerMediator::LeaveARAtOnce() const {
    _ViewController->SetRenderingMode(RenderingMode::Explore);
    // None was set for the country and model screens just before and must stay, or the explore
    // camera would take over there.
    if (_ViewController->InteractionMode() != InteractionMode::None)
        _ViewController->SetInteractionMode(InteractionMode::Explore);
    HandleTransitionComplete();
}

void ViewControllerMediator::StopConfigureExplore() const {
    // Asks the view about its current mode, so callers run it before they change that mode.
    if (_ViewController->IsConfigureExploreMode())
        SendNotification(Notes::CONFIGURE_EXPLORE_STOPPED);
}

void ViewControllerMediator::SwitchToExplore() const {
    StopConfigureExplore();
    // Within the showroom the overload with a reference is needed: it flies even if the mode is
    // Explore already, where the shorter call would do nothing.
    if (_ViewController->RenderingMode() == RenderingMode::Explore)
        return _ViewController->SetInteractionMode(InteractionMode::Explore, nullptr);
    // Starting from the active pose carries the AR view's heading into the showroom.
    _ViewController->SetRenderingMode(RenderingMode::Explore);
    _ViewController->SetInteractionMode(InteractionMode::Explore);
}

void ViewControllerMediator::SwitchToConfiguration() const {
    // Without this camera nothing below happens: both modes stay as they are.
    const std::optional<CameraTransform>& camera = TheBikeProxy()->BikeConfiguration()->ConfigurationCamera;
    if (!camera)
        return qWarning("Configuration Camera null!");
    StopConfigureExplore();
    _ViewController->SetRenderingMode(RenderingMode::Explore);
    // After EXIT_CONFIGURE_EXPLORE the mode can already be Configuration; passing a pose flies
    // back all the same, out of the free orbit.
    _ViewController->SetInteractionMode(InteractionMode::Configuration, FitToScreen(*camera));
}

void ViewControllerMediator::SwitchToAR() const {
    StopConfigureExplore();
    const auto* session = TheARProxy();
    _ViewController->SetTrackedCamera(session ? session->Camera() : nullptr);
    _ViewController->SetRenderingMode(RenderingMode::AR);
    // The marker is asked for its present state because SwitchARMode ignored any marker
    // notification that came before an AR mode was set.
    _ViewController->SetInteractionMode(session && session->IsMarkerFound() ? InteractionMode::ARMarker
                                                                            : InteractionMode::ARGyro);
}

void ViewControllerMediator::SwitchARMode(InteractionMode aFrom, InteractionMode aTo) const {
    // Only the opposite AR mode is replaced, so a marker notification that is repeated, or comes
    // after AR was left, moves no camera.
    if (_ViewController->InteractionMode() == aFrom)
        _ViewController->SetInteractionMode(aTo);
}

template <class Feature>
void ViewControllerMediator::ShowFeature(const Feature& aFeature) const {
    if (_ViewController->RenderingMode() == RenderingMode::AR)
        return;
    StopConfigureExplore();
    // No feature means a plain return to the orbit; a feature without a camera goes there as well,
    // but with a warning.
    if (aFeature && aFeature->Camera)
        return _ViewController->SetInteractionMode(InteractionMode::Feature,
                                                   std::make_shared<CameraTransform>(*aFeature->Camera));
    if (aFeature)
        qWarning().noquote() << "Feature has no camera:" << aFeature->Id;
    _ViewController->SetInteractionMode(InteractionMode::Explore, nullptr);
}

void ViewControllerMediator::HandleModelChanged(SceneObject* aModel) const {
    if (!aModel)
        return;
    // A duration of double counts seconds, so 2500 ms is tracked as 2.5.
    const std::chrono::duration<double> loadTime =
        Model::Proxies::BikeProxy::Clock::now() - TheBikeProxy()->BikeLoadTime();
    AnalyticsProxy::TrackEvent("AppStats", "BikeLoadTime", loadTime.count());
    _ViewController->SetBikeInstance(aModel);
}

void ViewControllerMediator::HandleOutOfView() const {
    if (auto* session = TheARProxy())
        session->ResetExtendedTracking();
    _ViewController->CenterView();
}

void ViewControllerMediator::HandleTransitionComplete() const {
    // The session ends only once the camera has flown out of it.
    const auto* session = TheARProxy();
    // Runs after flights into AR as well, so the state is checked: only a flight that ends outside
    // AR stops the session, and only while it is started.
    if (TheApplicationProxy()->State() != ApplicationState::AR && session && session->IsStarted())
        SendNotification(Notes::STOP_AR);
}

void ViewControllerMediator::HandleSwipe(Note<NoBody> aForCloseUps, Note<NoBody> aForFeatures) const {
    if (IsExploring())
        SendNotification(TheBikeProxy()->IsTechUSPActive() ? aForCloseUps : aForFeatures);
}

void ViewControllerMediator::HandleGesture(const QString& aType) const {
    const bool isShowingBike =
        IsExploring() || Model::Proxies::ApplicationProxy::IsConfigState(TheApplicationProxy()->State());
    if (aType == Components::Cameras::OrbitRotateComponent::END_ROTATE && isShowingBike)
        AnalyticsProxy::TrackEvent("Configurator", "View360", AnalyticsProxy::GetVariantName());
}

void ViewControllerMediator::HandleOrbitFraction(float aFraction) const {
    SendNotification(Notes::CONFIGURE_EXPLORE_FRACTION_CHANGED, aFraction);
    // At 0.99 only the fraction goes out; at 1 the start follows it, and again for each further
    // report of 1.
    if (aFraction >= 1)
        SendNotification(Notes::CONFIGURE_EXPLORE_STARTED);
}

// CenterView acts only in AR, so a double tap in a configuration state falls through to the last
// branch and changes nothing.
void ViewControllerMediator::HandleDoubleTap() const {
    const InteractionMode mode = _ViewController->InteractionMode();
    if (mode == InteractionMode::Explore && IsExploring())
        SendNotification(Notes::SELECT_NEXT_BIKE_FEATURE);
    else if (mode == InteractionMode::Feature && IsExploring())
        SendNotification(Notes::SELECT_BIKE_FEATURE, QString());
    else
        _ViewController->CenterView();
}

void ViewControllerMediator::HandleBackKey() const {
    if (TheApplicationProxy()->State() == ApplicationState::Models)
        return Runtime::Quit();
    SendNotification(Notes::HIDE_NOTIFICATIONS_PANEL);
    SendNotification(Notes::BACK_PRESSED);
}

// Asks for the application state, not the camera's mode: Configure shows the Explore camera too,
// yet swipes there select no feature.
bool ViewControllerMediator::IsExploring() const {
    return TheApplicationProxy()->State() == ApplicationState::Explore;
}

} // namespace Orvex::Bikes::View::Mediators
