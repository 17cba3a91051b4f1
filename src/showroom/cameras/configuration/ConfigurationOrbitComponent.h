#pragma once

#include "showroom/cameras/gestures/GestureComponent.h"
#include "showroom/cameras/gestures/RubberBand.h"
#include "showroom/cameras/gestures/Speedometer.h"
#include "showroom/cameras/orbit/OrbitMotion.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// A drag pulls the fixed configuration view aside on a rubber band and, to the left, blends it into the free orbit.
/// On release the blend snaps to either end. From full orbit only a reset leads back.
class ConfigurationOrbitComponent : public GestureComponent<MonoTouchEventArgs> {
public:
    Event<> OrbitAmountChanged;

    /// The view that full orbit reaches.
    CameraPose ReferenceOrbitTransform = std::make_shared<CameraTransform>();

    /// 0 for the fixed view, 1 for full orbit.
    float OrbitAmount() const { return _OrbitAmount; }
    void SetOrbitAmount(float aAmount);

    /// The present pose becomes the fixed view.
    void Reset() override;

protected:
    void OnEnable() override;
    bool Begin(const MonoTouchEventArgs& aEvent) override;
    void Move(const MonoTouchEventArgs& aEvent) override;
    void Track() override;
    void Release(const MonoTouchEventArgs* aEvent) override;
    bool Coast(float aTime) override;
    bool StopsOnTouch() const override { return IsOrbitOnlyDrag(); }
    void Settle() override;

private:
    bool IsOrbitOnlyDrag() const { return _StartOrbitAmount >= 1; }
    void Pan(float aWeight);
    void ApplyBlendedPose();
    Vosk::StageLib::Math::CubicMotion PlanSnap(bool aIsAborted) const;

    CameraTransform _ReferenceFixedTransform;
    Vector2 _Touch{0};
    Vector2 _StartTouch{0};
    Speedometer<Vector2> _TouchSpeed;

    float _OrbitAmount = 0;
    float _StartOrbitAmount = 0;
    Speedometer<float> _BlendSpeed{3, 1};
    Vosk::StageLib::Math::CubicMotion _Snap;
    bool _AnimateBlend = false;

    Vector3 _TargetOffset{0};
    Vector3 _StartTargetOffset{0};
    Speedometer<Vector3> _MoveSpeed;
    RubberBand _Band;
    bool _AnimateMove = false;

    OrbitMotion _Motion;
    bool _AnimateRotation = false;
};

} // namespace Orvex::Bikes::View::Components::Cameras
