/*
 * Steers the cameras round the bike and has the result drawn into the scene texture. Interaction
 * cameras, which are disabled, carry the controllers that move the poses; two render cameras, for
 * the showroom and for AR, are given the pose to show. A mode change picks a new controller and
 * flies from the old pose to the new one through a transition, which stands in for the active pose
 * until it is complete. LateUpdate applies the poses and fits the texture. Awake must have built
 * the cameras and controllers before a mode is set.
 */
#include "showroom/view/ViewController.h"

#include <glm/gtc/matrix_transform.hpp>

#include "baselib/animation/Easing.h"
#include "baselib/input/InputController.h"
#include "baselib/logging/DebugLogger.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/VideoBackground.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRevision.h"
#include "showroom/rendering/CameraRenderedEventComponent.h"
#include "showroom/rendering/DetectCameraMovementComponent.h"

namespace Orvex::Bikes::View::Components::Viewcontroller {

namespace Easing = Vosk::StageLib::Animation::Easing;
namespace Rendering = Components::ViewController;

using Cameras::CameraController;
using Cameras::CameraPose;
using Cameras::CameraTransform;
using Vosk::StageLib::Input::InputController;
using Vosk::StageLib::Input::MonoTouchEventArgs;
using Vosk::StageLib::Utilities::Logging::DebugLogger;
using Mode = Enums::InteractionMode;

namespace {

constexpr float DEFAULT_SCREEN_SCALE = 0.9f;
constexpr float NEAREST_TARGET = 2;

struct Flight {
    Vosk::StageLib::Animation::EaseFunction Ease;
    float Duration;
};

Flight FlightBetween(Mode aFrom, Mode aTo) {
    if (aTo == Mode::Explore && aFrom == Mode::None)
        return {Easing::expoOut, 2.0f};
    if (aTo == Mode::Explore && aFrom == Mode::Configuration)
        return {Easing::expoOut, 1.3f};
    if (aTo == Mode::Configuration && aFrom == Mode::Explore)
        return {Easing::expoOut, 1.1f};
    return {Easing::quadOut, aTo == Mode::Feature ? 0.7f : 0.5f};
}

float DistanceToFit(float aFieldOfView, float aScreenScale) {
    const Vector2 screen = Screen::Size();
    const float narrowing = screen.x < screen.y ? screen.x / screen.y : 1;
    const Vector3 extents = ViewController::BIKE_BOUNDS.Extents();
    // In portrait the width is the tighter side, so the slope shrinks with it. With a field of 35
    // degrees, a scale of 0.9 and a largest half extent of 1, the distance is about 3.5 in
    // landscape and 7 on a screen twice as high as wide.
    const float slope = std::tan(glm::radians(aFieldOfView / 2)) * aScreenScale * narrowing;
    return std::max(NEAREST_TARGET, std::max({extents.x, extents.y, extents.z}) / slope);
}

Camera& CameraOf(const CameraController& aController) {
    return *aController.GetComponent<Camera>();
}

} // namespace

ViewController* ViewController::Create() {
    return SceneObject::Create<Node3D>("ViewController")->AddComponent<ViewController>();
}

CameraPose ViewController::DefaultCameraTransform(bool aIsOrbitCamera, float aScreenScale) {
    auto pose = std::make_shared<CameraTransform>();
    pose->SetTarget(BIKE_BOUNDS.Center);
    pose->SetFieldOfView(35);
    pose->SetTargetDistance(DistanceToFit(pose->FieldOfView(), aScreenScale));
    pose->SetAngles({3.37f, -38, 0});
    pose->SetNear(0.05f);
    if (!aIsOrbitCamera) {
        // Without orbiting, the target lies two units ahead along the line of sight instead of at
        // the bike's centre. It is worked out from the orbit pose, so this has to come last.
        pose->SetTarget(pose->Position() + pose->Direction() * NEAREST_TARGET);
        pose->SetTargetDistance(NEAREST_TARGET);
    }
    return pose;
}

void ViewController::SetInteractionMode(Mode aMode) {
    // The same mode again is ignored here; the overload with a reference does not check, so it can
    // restart a flight within one mode.
    if (aMode != _InteractionMode)
        SetInteractionMode(aMode, ActiveCameraTransform());
}

void ViewController::SetInteractionMode(Mode aMode, CameraPose aReference) {
    const Mode from = std::exchange(_InteractionMode, aMode);
    // The handler of OrbitAmountChanged is silent outside Configuration, so the return to 0 has to
    // be reported here.
    if (from == Mode::Configuration && aMode != Mode::Configuration)
        ConfigureExploreFractionChanged(0);
    // _ActiveController is still that of the earlier mode. None switches it off but keeps it, so
    // there is still a pose to show; leaving None switches it on again before StartTransition
    // picks the next.
    EnableCameraController(aMode != Mode::None);
    if (aMode != Mode::None)
        StartTransition(aMode, from, aReference);
}

void ViewController::SetRenderingMode(Enums::RenderingMode aMode) {
    const Enums::RenderingMode from = std::exchange(_RenderingMode, aMode);
    if (from != aMode)
        _CameraBlend->StartBlend(RenderCameraOf(from), RenderCameraOf(aMode), 0);
}

Camera* ViewController::ActiveRenderCamera() const {
    if (Camera* blending = _CameraBlend->ActiveCamera())
        return blending;
    return _ExploreRenderCamera->Object()->IsActive() ? _ExploreRenderCamera : &_ARRenderCamera->Camera();
}

bool ViewController::IsConfigureExploreMode() const {
    return _InteractionMode == Mode::Configuration && _ConfigurationController->OrbitAmount() >= 1;
}

void ViewController::EnableCameraController(bool aIsEnabled) const {
    aIsEnabled ? _ActiveController->Enable() : _ActiveController->Disable();
}

// Starts a flight within the same mode. The pointer is copied because Prepare gives that
// controller a new pose while the old one still serves as the reference.
void ViewController::CenterView() {
    if (_InteractionMode == Mode::ARMarker || _InteractionMode == Mode::ARGyro)
        StartTransition(_InteractionMode, _InteractionMode, CameraPose(ActiveCameraTransform()));
}

void ViewController::SetQuality(int aLevel) const {
    RenderSettings::Instance().SetQualityLevel(aLevel);
}

void ViewController::SetTrackedCamera(Camera* aCamera) const {
    _MarkerController->SetTrackedCamera(aCamera);
    _GyroController->SetVideoBackgroundCamera(aCamera);
}

void ViewController::SetVideoTexture(const std::shared_ptr<RenderTexture>& aTexture) const {
    _ARRenderCamera->SetVideoTexture(aTexture);
}

// The bike and the AR lighting textures can come in either order, so both events lead to
// AssignLightingTextures, which does nothing without a bike.
void ViewController::SetBikeInstance(SceneObject* aBike) {
    _BikeInstance = aBike;
    AssignLightingTextures();
}

void ViewController::Awake() {
    RenderSettings::Instance().SetMaximumShaderLod(RenderSettings::IsLowEndDevice() ? 250 : 350);
    RenderSettings::Instance().EnableKeyword(RenderSettings::SSAA_ON);
    _CameraBlend = Object()->AddComponent<Rendering::CameraBlendComponent>();
    CreateRenderCameras();
    CreateControllers();

    VideoBackground& video = VideoBackground::Instance();
    video.ConfigurationChanged.Add(this, [] { DebugLogger::Log("OnVideoBackgroundConfigChanged"); });
    video.TextureChanged.Add(this, &ViewController::HandleBackgroundTextureChanged);

    // The controllers need a pose before the first LateUpdate, since ApplyPoses also reads those
    // of modes that are not in use.
    for (const Mode mode : {Mode::Explore, Mode::Feature, Mode::Configuration, Mode::ARMarker, Mode::ARGyro})
        Reset(ControllerOf(mode), nullptr);
}

void ViewController::OnEnable() {
    InputController::Instance().Tap.Add(this, [this](MonoTouchEventArgs& aTap) {
        if (aTap.Count == 1)
            SingleTap();
        else if (aTap.Count == 2)
            DoubleTap();
    });
}

void ViewController::OnDisable() {
    InputController::Instance().Tap.Remove(this);
}

void ViewController::Update() {
    // The zoom limits follow the screen's shape; the zoom keeps its place between them.
    const float nearest = _ExploreController->MinTargetDistance();
    const float farthest = _ExploreController->MaxTargetDistance();
    if (!_ExploreController->IsEnabled() || farthest == _PrevMaxTargetDistance)
        return;
    CameraTransform& pose = *_ExploreController->CameraTransform();
    // With old limits of 2 and 10, a distance of 4 lies a quarter of the way; new limits of 3 and
    // 15 make it 3 + 0.25 * 12 = 6. Equal old limits have no such place and would divide by zero.
    if (const float range = _PrevMaxTargetDistance - _PrevMinTargetDistance; range != 0)
        pose.SetTargetDistance(nearest +
                               (pose.TargetDistance() - _PrevMinTargetDistance) / range * (farthest - nearest));
    _PrevMinTargetDistance = nearest;
    _PrevMaxTargetDistance = farthest;
}

// An aspect that UpdateSceneTexture resets is noticed by ApplyPoses in the next frame, as the
// aspects are part of its comparison.
void ViewController::LateUpdate() {
    ApplyPoses();
    UpdateSceneTexture();
    // A scene at rest is not drawn again, so the blur must not wait for the next draw once it is shown.
    _Textures.CatchUp();
}

Camera* ViewController::CreateCamera(const QString& aName) const {
    return SceneObject::Create<Node3D>(aName, Object())->AddComponent<Camera>();
}

SceneObject* ViewController::CreateInteractionCamera(const QString& aName) const {
    Camera* camera = CreateCamera(aName);
    camera->SetEnabled(false);
    return camera->Object();
}

void ViewController::CreateRenderCameras() {
    _ExploreRenderCamera = CreateCamera("ExploreRenderCamera");
    WatchRenders(*_ExploreRenderCamera->Object());
    if (const auto* mainCamera = Scene::Find<Camera>("MainCamera"))
        _ExploreRenderCamera->SetBackgroundColor(mainCamera->BackgroundColor());

    Camera* arCamera = CreateCamera("ARRenderCamera");
    arCamera->SetFarClipPlane(2000);
    arCamera->SetBackgroundColor(Qt::black);
    arCamera->SetCullingMask(~MaskOf(LAYER_EXPLORE_ONLY));
    _ARRenderCamera = arCamera->Object()->AddComponent<Rendering::ARCamera>();
    _ARRenderCamera->LightingTexturesCreated.Add(this, &ViewController::AssignLightingTextures);
    WatchRenders(*arCamera->Object());
    arCamera->Object()->SetActive(false);

    if (auto* lights = Scene::Find<Node3D>("CameraDirectionalLights")) {
        lights->SetParent(_ExploreRenderCamera->Object());
        lights->SetLocalPosition(Vector3(0));
        lights->SetLocalScale(Vector3(0));
    }
}

void ViewController::WatchRenders(SceneObject& aCameraObject) {
    aCameraObject.AddComponent<Rendering::TextureOverlayComponent>();
    aCameraObject.AddComponent<Rendering::CameraRenderedEventComponent>()->CameraRendered.Add(
        this, [this](const Camera& aCamera) {
            // Both render cameras report here, but the blur is made just for the one whose picture
            // is shown.
            if (&aCamera == ActiveRenderCamera())
                _Textures.Blur();
        });
}

void ViewController::CreateControllers() {
    _ExploreController =
        CreateInteractionCamera("ExploreInteractionCamera")->AddComponent<Cameras::OrbitCameraController>();
    // std::ref passes on to the event itself; a copy would miss listeners added to
    // ExploreCameraGesture later.
    _ExploreController->OnGesture.Add(this, std::ref(ExploreCameraGesture));
    _ActiveController = _ExploreController;

    _FeatureController =
        CreateInteractionCamera("FeatureInteractionCamera")->AddComponent<Cameras::FeatureCameraController>();
    _FeatureController->SelectNext.Add(this, std::ref(SelectNextFeature));
    _FeatureController->SelectPrevious.Add(this, std::ref(SelectPreviousFeature));

    _ConfigurationController = CreateInteractionCamera("ConfigurationInteractionCamera")
                                   ->AddComponent<Cameras::ConfigurationCameraController>();
    _ConfigurationController->OrbitAmountChanged.Add(this, [this] {
        if (_InteractionMode == Mode::Configuration)
            ConfigureExploreFractionChanged(_ConfigurationController->OrbitAmount());
    });

    SceneObject* ar = CreateInteractionCamera("ARInteractionCamera");
    ar->AddComponent<Rendering::DetectCameraMovementComponent>()->CameraSteady.Add(this,
                                                                                   &ViewController::CheckBikeInView);
    // The marker and gyro controllers sit on one object and share its camera. They are therefore
    // switched by Enable and Disable, and the object goes off when neither is in use.
    _MarkerController = ar->AddComponent<Cameras::MarkerCameraController>();
    _GyroController = ar->AddComponent<Cameras::GyroCameraController>();
    SwitchOffUnusedControllers();
}

CameraController& ViewController::ControllerOf(Mode aMode) const {
    switch (aMode) {
    case Mode::Explore:
        return *_ExploreController;
    case Mode::Feature:
        return *_FeatureController;
    case Mode::Configuration:
        return *_ConfigurationController;
    case Mode::ARMarker:
        return *_MarkerController;
    case Mode::ARGyro:
        return *_GyroController;
    case Mode::None:
        break;
    }
    // None is a valid mode without a controller, so callers have to sort it out first, as
    // SetInteractionMode and TransitionSource do.
    throw std::invalid_argument("This interaction mode has no camera controller");
}

Camera& ViewController::RenderCameraOf(Enums::RenderingMode aMode) const {
    return aMode == Enums::RenderingMode::AR ? _ARRenderCamera->Camera() : *_ExploreRenderCamera;
}

void ViewController::Reset(CameraController& aController, const CameraPose& aReference) {
    const bool isExplore = &aController == _ExploreController;
    aController.SetBounds(BIKE_BOUNDS);
    aController.SetCameraTransform(aReference ? std::make_shared<CameraTransform>(*aReference)
                                              : DefaultCameraTransform(isExplore, DEFAULT_SCREEN_SCALE));
    if (&aController == _ConfigurationController)
        _ConfigurationController->SetReferenceOrbitTransform(DefaultCameraTransform(true, 1));
    // Taken along with the new pose; with older limits Update could rescale a distance that
    // already fits.
    if (isExplore) {
        _PrevMinTargetDistance = _ExploreController->MinTargetDistance();
        _PrevMaxTargetDistance = _ExploreController->MaxTargetDistance();
    }
}

void ViewController::Prepare(Mode aTo, Mode aFrom, const CameraPose& aReference) {
    CameraController& controller = ControllerOf(aTo);
    Reset(controller, aTo == Mode::Explore || aTo == Mode::ARMarker ? nullptr : aReference);
    CameraTransform& pose = *controller.CameraTransform();
    if (aTo == Mode::Explore && aReference) {
        // Explore keeps the side from which the bike was seen, but takes distance and pitch from
        // the default pose.
        pose.SetYaw(aReference->Yaw());
        pose.SetObjectRotation(aReference->ObjectRotation());
    }
    if (aTo == Mode::ARGyro && aFrom == Mode::ARGyro)
        pose.SetObjectPosition(Vector3(0));
    // Coming from the marker, the gyro goes on from the reference without centring; a restart
    // within ARGyro does centre.
    if (aTo == Mode::ARGyro && aFrom != Mode::ARMarker)
        _GyroController->Center();
    // The counterpart of SwitchOffUnusedControllers, which disables idle AR controllers and
    // switches off the objects of idle modes.
    if (aTo == Mode::ARGyro || aTo == Mode::ARMarker)
        controller.Enable();
    controller.Object()->SetActive(true);
}

void ViewController::StartTransition(Mode aTo, Mode aFrom, const CameraPose& aReference) {
    // Must be fetched before Prepare, which replaces the controller's pose: within one mode the
    // source could otherwise be the target itself.
    const CameraPose source = TransitionSource(aTo, aFrom);
    Prepare(aTo, aFrom, aReference);
    _ActiveController = &ControllerOf(aTo);

    // The earlier flight may live on as the source of this one, so its completion must no longer
    // call FinishTransition and drop the new flight.
    if (_Transition)
        _Transition->Complete.Remove(this);
    const Flight flight = FlightBetween(aFrom, aTo);
    _Transition = std::make_shared<Cameras::CameraTransition>(source, ActiveCameraTransform(), flight.Ease);
    _Transition->ApplyTargetChangeToSource = aTo == aFrom;
    _Transition->Complete.Add(this, [this](Cameras::CameraTransition&) { FinishTransition(); });
    // A flight that did not start is dropped, and ApplyPoses then shows the target pose at once.
    if (!StartTask(_Transition->Animate(flight.Duration)))
        _Transition.reset();
}

CameraPose ViewController::TransitionSource(Mode aTo, Mode aFrom) const {
    // An interrupted flight is itself the source, so the new one sets off from the pose in
    // between. Otherwise it is the live pose of the old controller, which is why that one stays on
    // until FinishTransition.
    if (aFrom != Mode::None)
        return _Transition ? _Transition : ControllerOf(aFrom).CameraTransform();
    // _ActiveController has not been changed yet, so this is a snapshot of the pose that was
    // active before.
    if (aTo != Mode::Explore)
        return std::make_shared<CameraTransform>(*ActiveCameraTransform());

    const CameraPose fromTheSide = DefaultCameraTransform(true, DEFAULT_SCREEN_SCALE);
    fromTheSide->SetTargetDistance(fromTheSide->TargetDistance() * 1.2f);
    fromTheSide->SetAngles({10, 225, 0});
    return fromTheSide;
}

void ViewController::FinishTransition() {
    // Cleared before TransitionComplete, so a listener that starts the next flight does not have
    // it wiped out here.
    _Transition.reset();
    SwitchOffUnusedControllers();
    TransitionComplete();
}

void ViewController::SwitchOffUnusedControllers() const {
    for (const Mode mode : {Mode::Explore, Mode::Feature, Mode::Configuration})
        if (mode != _InteractionMode)
            ControllerOf(mode).Object()->SetActive(false);
    for (const Mode mode : {Mode::ARMarker, Mode::ARGyro})
        if (mode != _InteractionMode)
            ControllerOf(mode).Disable();
    if (_InteractionMode != Mode::ARMarker && _InteractionMode != Mode::ARGyro)
        _GyroController->Object()->SetActive(false);
}

void ViewController::ApplyPoses() {
    // The two AR controllers share one camera, so just one of them may pose it in a frame.
    const Mode arMode = _ActiveController == _MarkerController ? Mode::ARMarker : Mode::ARGyro;
    const std::array modes = {Mode::Explore, Mode::Feature, Mode::Configuration, arMode};
    const CameraTransform& pose = _Transition ? *_Transition : *ActiveCameraTransform();
    AppliedPoses applied{.Shown = pose,
                         .ExploreAspect = _ExploreRenderCamera->Aspect(),
                         .ARAspect = _ARRenderCamera->Camera().Aspect(),
                         .AtSceneRevision = SceneRevision::Current()};
    std::ranges::transform(modes, applied.Interaction.begin(),
                           [this](Mode aMode) { return *ControllerOf(aMode).CameraTransform(); });
    // Equal poses, aspects and scene revision leave nothing to do.
    if (applied == _AppliedPoses)
        return;

    for (const Mode mode : modes) {
        const CameraController& controller = ControllerOf(mode);
        Camera& camera = CameraOf(controller);
        controller.CameraTransform()->ApplyTo(camera, false);
        camera.SetAspect(mode == arMode ? applied.ARAspect : applied.ExploreAspect);
    }
    // Both render cameras get the shown pose, so a change of rendering mode finds the other one in
    // place.
    pose.ApplyTo(*_ExploreRenderCamera, true);
    pose.ApplyTo(_ARRenderCamera->Camera(), true);
    // Posing the cameras may itself raise the scene revision. Reading it again keeps the next
    // frame from taking that for a change and applying the same poses once more.
    applied.AtSceneRevision = SceneRevision::Current();
    _AppliedPoses = applied;
}

void ViewController::UpdateSceneTexture() {
    // Until the first bike there is nothing to draw, and a start that shows no showroom needs no graphics device.
    if (!_BikeInstance && !SceneTexture())
        return;
    const bool isResized = _Textures.FitScreen();
    Camera& camera = *ActiveRenderCamera();
    // Resizing keeps the same texture object, so the comparison alone would miss it; what the
    // comparison catches is a camera that has just become the active one.
    if (isResized || camera.TargetTexture() != SceneTexture()) {
        camera.SetTargetTexture(SceneTexture());
        camera.ResetAspect();
    }
    if (isResized)
        SceneTextureChanged();
}

void ViewController::CheckBikeInView() const {
    const CameraTransform& pose = *ActiveCameraTransform();
    const Camera& camera = CameraOf(*_GyroController);
    const Matrix4 placement = glm::translate(Matrix4(1), pose.ObjectPosition()) * glm::mat4_cast(pose.ObjectRotation());
    // The placement is folded into the matrix, so the bounds can be tested in the bike's own axes,
    // wherever the pose has put it.
    if (!BIKE_BOUNDS.IntersectsFrustum(camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * placement))
        ObjectWentOutOfView();
}

void ViewController::AssignLightingTextures() const {
    if (_BikeInstance)
        _ARRenderCamera->AssignLightingTextures(*_BikeInstance);
}

void ViewController::HandleBackgroundTextureChanged() const {
    DebugLogger::Log("OnBackgroundTextureChanged");
    SetVideoTexture(VideoBackground::Instance().Texture());
}

} // namespace Orvex::Bikes::View::Components::Viewcontroller
