#pragma once

#include "baselib/animation/Easing.h"
#include "core/camera/CameraTransform.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// A pose that blends from one pose to another, following both while they move; every angle goes the shortest way.
/// Make it with std::make_shared, listen to Complete and start Animate; the task keeps the transition alive.
class CameraTransition : public CameraTransform, public std::enable_shared_from_this<CameraTransition> {
public:
    CameraTransition(CameraPose aFrom, CameraPose aTo, Vosk::StageLib::Animation::EaseFunction aEase)
        : _From(std::move(aFrom)), _To(std::move(aTo)), _Ease(aEase) {}

    Task Animate(float aDuration) { return Run(shared_from_this(), aDuration); }

    /// Whatever moves the destination moves the source too.
    bool ApplyTargetChangeToSource = false;

    /// Raised one frame after the blend has reached its destination.
    Event<CameraTransition&> Complete;

private:
    /// How far the source's angles lie from the destination's, kept continuous while the source turns.
    class AngleOffset {
    public:
        void Start(const Vector3& aFrom, const Vector3& aTo);
        Vector3 Blend(const Vector3& aFrom, const Vector3& aTo, float aFraction);

    private:
        Vector3 _Offset{0};
        Vector3 _LastFrom{0};
    };

    static Task Run(std::shared_ptr<CameraTransition> aSelf, float aDuration);
    void Initialize();
    void Blend(float aFraction);
    void CarrySourceAlong();

    CameraPose _From;
    CameraPose _To;
    Vosk::StageLib::Animation::EaseFunction _Ease;
    AngleOffset _RotationOffset;
    AngleOffset _ObjectRotationOffset;
    Vector3 _LastToPosition{0};
    Quaternion _LastToRotation = NO_ROTATION;
};

} // namespace Orvex::Bikes::View::Components::Cameras
