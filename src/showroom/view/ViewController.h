#pragma once

#include "showroom/cameras/CameraTransition.h"
#include "showroom/cameras/InteractionMode.h"
#include "showroom/cameras/RenderingMode.h"
#include "showroom/cameras/ar/GyroCameraController.h"
#include "showroom/cameras/ar/MarkerCameraController.h"
#include "showroom/cameras/configuration/ConfigurationCameraController.h"
#include "showroom/cameras/feature/FeatureCameraController.h"
#include "showroom/cameras/orbit/OrbitCameraController.h"
#include "showroom/rendering/ARCamera.h"
#include "showroom/rendering/CameraBlendComponent.h"
#include "showroom/view/SceneTextures.h"

namespace Orvex::Bikes::View::Components::Viewcontroller {

/// The 3D view of the bike. It owns two render cameras, of which one draws into the scene texture, and an interaction
/// camera for each camera controller, which never draws. The active controller's pose, or the transition towards it,
/// places the render cameras after each frame's updates.
///
/// Make it with Create; the scene should hold a ShowroomStage by then.
class ViewController : public Behaviour {
public:
    /// Stands for every model: default poses and limits do not follow the one loaded.
    static inline const Bounds BIKE_BOUNDS{{0, 0.65f, 0}, {2.2f, 1.3f, 0.7f}};
    static constexpr Layer LAYER_EXPLORE_ONLY = Layer::ExploreOnly;

    /// A new object "ViewController" with its view controller.
    static ViewController* Create();

    /// The three-quarter view in which the bike fills aScreenScale of the screen's shorter side. Unless it is for the
    /// orbit camera, its target is 2 units in front of the camera.
    static Cameras::CameraPose DefaultCameraTransform(bool aIsOrbitCamera, float aScreenScale);

    Enums::InteractionMode InteractionMode() const { return _InteractionMode; }

    /// Flies from the active pose to that of a new mode; the current mode changes nothing.
    void SetInteractionMode(Enums::InteractionMode aMode);

    /// Flies there even from the same mode. aReference, which may be null, says where the new controller starts.
    void SetInteractionMode(Enums::InteractionMode aMode, Cameras::CameraPose aReference);

    Enums::RenderingMode RenderingMode() const { return _RenderingMode; }
    void SetRenderingMode(Enums::RenderingMode aMode);

    /// Null until the first bike has been shown.
    const std::shared_ptr<RenderTexture>& SceneTexture() const { return _Textures.Scene(); }
    const std::shared_ptr<RenderTexture>& BlurredSceneTexture() const { return _Textures.Blurred(); }

    /// The camera that draws into the scene texture.
    Camera* ActiveRenderCamera() const;
    const Cameras::CameraPose& ActiveCameraTransform() const { return _ActiveController->CameraTransform(); }
    bool IsInTransition() const { return _Transition != nullptr; }

    /// Whether the configuration camera has been dragged all the way into its free orbit.
    bool IsConfigureExploreMode() const;

    /// Switches the user's control of the active camera on or off.
    void EnableCameraController(bool aIsEnabled) const;

    /// Brings the bike back into the AR view; does nothing in the other modes.
    void CenterView();

    void SetQuality(int aLevel) const;

    /// The AR session's camera.
    Camera* TrackedCamera() const { return _MarkerController->TrackedCamera(); }
    void SetTrackedCamera(Camera* aCamera) const;

    const std::shared_ptr<RenderTexture>& VideoTexture() const { return _ARRenderCamera->VideoTexture(); }
    void SetVideoTexture(const std::shared_ptr<RenderTexture>& aTexture) const;

    /// The model whose materials get the AR lighting.
    void SetBikeInstance(SceneObject* aBike);

    Event<> ObjectWentOutOfView;
    Event<> SceneTextureChanged;
    Event<> SelectNextFeature;
    Event<> SelectPreviousFeature;
    Event<const Vosk::StageLib::Input::MonoTouchEventArgs&, const QString&> ExploreCameraGesture;
    Event<> SingleTap;
    Event<> DoubleTap;
    /// The configuration camera's orbit amount, from 0 to 1; 0 once more when that mode is left.
    Event<float> ConfigureExploreFractionChanged;
    Event<> TransitionComplete;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Camera* CreateCamera(const QString& aName) const;
    SceneObject* CreateInteractionCamera(const QString& aName) const;
    void CreateRenderCameras();
    void WatchRenders(SceneObject& aCameraObject);
    void CreateControllers();

    Cameras::CameraController& ControllerOf(Enums::InteractionMode aMode) const;
    Camera& RenderCameraOf(Enums::RenderingMode aMode) const;
    void Reset(Cameras::CameraController& aController, const Cameras::CameraPose& aReference);
    void Prepare(Enums::InteractionMode aTo, Enums::InteractionMode aFrom, const Cameras::CameraPose& aReference);
    void StartTransition(Enums::InteractionMode aTo, Enums::InteractionMode aFrom,
                         const Cameras::CameraPose& aReference);
    Cameras::CameraPose TransitionSource(Enums::InteractionMode aTo, Enums::InteractionMode aFrom) const;
    void FinishTransition();
    void SwitchOffUnusedControllers() const;

    void ApplyPoses();
    void UpdateSceneTexture();
    void CheckBikeInView() const;
    void AssignLightingTextures() const;
    void HandleBackgroundTextureChanged() const;

    Enums::InteractionMode _InteractionMode = Enums::InteractionMode::Explore;
    Enums::RenderingMode _RenderingMode = Enums::RenderingMode::Explore;
    QPointer<SceneObject> _BikeInstance;
    SceneTextures _Textures;

    Camera* _ExploreRenderCamera = nullptr;
    Components::ViewController::ARCamera* _ARRenderCamera = nullptr;
    Components::ViewController::CameraBlendComponent* _CameraBlend = nullptr;

    Cameras::OrbitCameraController* _ExploreController = nullptr;
    Cameras::FeatureCameraController* _FeatureController = nullptr;
    Cameras::ConfigurationCameraController* _ConfigurationController = nullptr;
    Cameras::MarkerCameraController* _MarkerController = nullptr;
    Cameras::GyroCameraController* _GyroController = nullptr;
    Cameras::CameraController* _ActiveController = nullptr;
    std::shared_ptr<Cameras::CameraTransition> _Transition;

    /// What the cameras were given last, and the scene's revision after: a frame that changes neither gives them
    /// nothing.
    struct AppliedPoses {
        bool operator==(const AppliedPoses&) const = default;

        std::array<Cameras::CameraTransform, 4> Interaction;
        Cameras::CameraTransform Shown;
        float ExploreAspect;
        float ARAspect;
        std::uint64_t AtSceneRevision;
    };
    std::optional<AppliedPoses> _AppliedPoses;

    float _PrevMinTargetDistance = 0;
    float _PrevMaxTargetDistance = 0;
};

} // namespace Orvex::Bikes::View::Components::Viewcontroller
