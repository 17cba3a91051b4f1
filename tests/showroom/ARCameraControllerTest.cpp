/*
 * Drives the two AR camera controllers through a rig that feeds in mouse input, lets time pass and
 * reads the resulting pose. The marker tests check how a tracked camera, the fingers' offset and
 * the motion after a release combine. The gyro tests check the starting place, the zoom range and
 * the turning by a simulated sensor.
 */
#include "tests/showroom/CameraRig.h"

#include "baselib/input/InputController.h"
#include "showroom/cameras/ar/GyroCameraController.h"
#include "showroom/cameras/ar/MarkerCameraController.h"
#include "tests/support/HandHeldSensor.h"

using namespace Orvex;
using namespace Orvex::Testing;
using namespace Orvex::Bikes::View::Components::Cameras;

using MarkerCamera = CameraRig<MarkerCameraController>;

TEST_F(MarkerCamera, FollowsTheTrackedCameraAndKeepsWhatTheFingersMoved) {
    auto* tracked = SceneObject::Create<Node3D>("Tracked")->AddComponent<Camera>();
    tracked->Node().SetPosition({0, 3, -3});
    tracked->Node().SetRotation(FromEuler({45, 0, 0}));
    tracked->SetFieldOfView(40);
    Steering->SetTrackedCamera(tracked);
    EXPECT_THAT(Pose().Position(), IsNear({0, 3, -3}));
    EXPECT_NEAR(Pose().FieldOfView(), 40, 0.01f);

    Pull({400, 225}, {500, 225}, 0.5f, Qt::RightButton);
    Release({500, 225}, Qt::RightButton);
    // Measured against the tracked camera, so that the same offset can be expected after that
    // camera moves. It stays in world axes: the new yaw of 20 degrees does not turn it.
    const Vector3 offset = Pose().Position() - tracked->Node().Position();
    EXPECT_THAT(offset, IsNear({-0.62f, 0, 0}, 0.06f));

    tracked->Node().SetPosition({1, 2, -4});
    tracked->Node().SetRotation(FromEuler({30, 20, 5}));
    Advance(1);
    EXPECT_THAT(Pose().Position(), IsNear(Vector3(1, 2, -4) + offset));
    EXPECT_THAT(Pose().Angles(), IsNear({30, 20, 5}));
}

TEST_F(MarkerCamera, ATouchStopsTheTurnButNotTheSlide) {
    Drag({200, 200}, {300, 200});
    const Quaternion released = Pose().ObjectRotation();
    EXPECT_NEAR(DeltaAngle(0, ToEuler(released).y), -55, 10);
    // The turn runs on after the release. This gap makes the stopped rotation differ from the
    // released one.
    Advance(0.1f);
    Press({200, 200});
    const Quaternion stopped = Pose().ObjectRotation();
    Advance(1);
    Release({200, 200});
    EXPECT_NE(stopped, released);
    EXPECT_EQ(Pose().ObjectRotation(), stopped);

    Pull({200, 100}, {500, 100}, 0, Qt::RightButton);
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    Release({500, 100}, Qt::RightButton);
    const Vector3 slidTo = Pose().Position();
    Press({200, 200});
    Advance(2);
    Release({200, 200});
    // The slide goes on while the finger is held down, unlike the turn above.
    EXPECT_GT(glm::distance(Pose().Position(), slidTo), 0.5f);
    EXPECT_NEAR(Pose().Position().y, slidTo.y, 1e-3f);
}

using GyroCamera = CameraRig<GyroCameraController>;

TEST_F(GyroCamera, CentresAtEyeHeightAndHoldsStillWithoutASensor) {
    // The eye is 0.85 above the target, so a pitch of 15 gives 0.85 / tan(15°) = 3.17. A pitch of
    // 3 would give 16.2 and 60 would give 0.49, but 5.3 and 0.99 are expected, so the distance is
    // bounded at both ends. The first pair is spelled out to give the list its element type.
    for (const auto& [pitch, distance] : {std::pair(0.0f, 5.3f), {-20, 5.3f}, {3, 5.3f}, {15, 3.17f}, {60, 0.99f}}) {
        Steering->SetCameraTransform(LookingAtTheBike(90, pitch, 4));
        Steering->Center();
        Advance(0.2f);
        EXPECT_THAT(Pose().Position(), IsNear({-distance, 1.5f, 0})) << pitch;
        EXPECT_THAT(Pose().Target(), IsNear({0, 0.65f, 0}));
    }
}

TEST_F(GyroCamera, APinchApproachesTheBikeAndBacksAwayUpToALimit) {
    Steering->Center();
    const auto zoom = [&](int aNotches) {
        for (int notch = 0; notch < std::abs(aNotches); ++notch, Advance(0.05f))
            Wheel({400, 225}, aNotches > 0 ? 1 : -1);
        // Leaves time for the movement to settle before measuring.
        Advance(1);
        return glm::distance(Pose().Position(), Vector3(0, 0.65f, 0));
    };
    EXPECT_LT(zoom(10), 4);
    // Far more notches than needed, so the result shows the limit and not the step size.
    EXPECT_THAT(zoom(-300), testing::AllOf(testing::Gt(60), testing::Lt(70)));
    EXPECT_GT(Pose().Position().y, 1.5f);
}

namespace {

class GyroCameraWithSensor : public GyroCamera {
protected:
    HandHeldSensors Sensors;
};

} // namespace

TEST_F(GyroCameraWithSensor, TurningTheDeviceTurnsTheView) {
    Steering->Center();
    const Vector3 standing = Pose().Position();
    EXPECT_THAT(Pose().Angles(), IsNear({0, 322, 0}));

    Sensors.Device->Turn(70, 160);
    StepFrames(3);
    // The yaw falls by 30, from 322 to 292, while the position stays: the view turns on the spot
    // and does not circle the bike.
    EXPECT_THAT(Pose().Angles(), IsNear({20, 292, 0}));
    EXPECT_THAT(Pose().Position(), IsNear(standing));
}
