/*
 * Sets up one camera controller for a test and gives it simulated input. SetUp creates the window,
 * a disabled camera and the controller with its starting pose, and a Draw handler then applies the
 * controller's pose to the camera. Tests move the pointer with Pull and read the result through
 * Pose.
 */
#pragma once

#include "tests/support/Driver.h"

#include "core/camera/CameraTransform.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"

#include <glm/gtx/string_cast.hpp>

namespace Orvex::Testing {

// Measures one distance over all components together. Angles are compared as plain numbers, so
// 359.99 is not near 0.
MATCHER_P2(IsWithin, aTolerance, aExpected, "is near " + glm::to_string(aExpected)) {
    *result_listener << glm::to_string(arg);
    return glm::distance(arg, aExpected) <= aTolerance;
}

inline auto IsNear(const Vector3& aExpected, float aTolerance = 0.01f) {
    return IsWithin(aTolerance, aExpected);
}

/// One camera controller on its interaction camera, in a landscape window, looking at the usual bike. Nothing is drawn.
template <class Controller>
class CameraRig : public testing::Test, public Lifetime {
protected:
    using CameraTransform = Bikes::View::Components::Cameras::CameraTransform;

    void SetUp() override {
        ShowWindow(800, 450);
        auto* node = SceneObject::Create<Node3D>("InteractionCamera");
        auto* camera = node->AddComponent<Camera>();
        camera->SetEnabled(false);
        Steering = node->AddComponent<Controller>();
        Steering->SetBounds({{0, 0.65f, 0}, {2.2f, 1.3f, 0.7f}});
        Steering->SetCameraTransform(LookingAtTheBike(-38, 10, 4));
        // Pose() dereferences the controller's transform, so a pose has to be set before the first
        // frame runs this handler.
        FrameLoop::Instance().Draw.Add(this, [this, camera] { Pose().ApplyTo(*camera, false); });
        StepFrames();
    }

    // Yaw comes first here, but second in SetAngles.
    static auto LookingAtTheBike(float aYaw, float aPitch, float aDistance) {
        auto pose = std::make_shared<CameraTransform>();
        pose->SetTarget({0, 0.65f, 0});
        pose->SetAngles({aPitch, aYaw, 0});
        pose->SetTargetDistance(aDistance);
        pose->SetFieldOfView(35);
        return pose;
    }

    /// Presses and drags in a quarter of a second, then rests for aRest seconds without letting go.
    static void Pull(Vector2 aFrom, Vector2 aTo, float aRest = 0.5f, Qt::MouseButton aButton = Qt::LeftButton) {
        Press(aFrom, aButton);
        for (int step = 1; step <= 15; ++step)
            MoveTo(Lerp(aFrom, aTo, float(step) / 15));
        Advance(aRest);
    }

    // This is the live transform, which later input changes. A test that needs an earlier state
    // has to copy it.
    CameraTransform& Pose() const { return *Steering->CameraTransform(); }

    Controller* Steering = nullptr;
};

} // namespace Orvex::Testing
