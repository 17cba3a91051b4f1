/*
 * Checks the camera pose as a value and the transition between two poses. Transitions run as tasks
 * and move on with stepped frames, while the source and destination poses stay shared with the
 * test, which changes them on the way.
 */
#include "tests/showroom/CameraRig.h"

#include "baselib/logging/DebugLogger.h"
#include "showroom/cameras/CameraTransition.h"
#include "showroom/cameras/CameraUtils.h"

#include <QScopedValueRollback>

using namespace Orvex;
using namespace Orvex::Testing;
using namespace Orvex::Bikes::View::Components::Cameras;
using Vosk::StageLib::Animation::Easing::none;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

// Target and distance keep their defaults, and the tests rely on them: pitched down by 90 degrees,
// the camera stands at (0, 3, 0), three units above the origin it looks at.
CameraPose PoseWith(const Vector3& aAngles) {
    auto pose = std::make_shared<CameraTransform>();
    pose->SetAngles(aAngles);
    return pose;
}

} // namespace

TEST(CameraPose, DerivedSettersKeepWhatTheyShould) {
    CameraTransform pose = *PoseWith({90, 0, 0});
    EXPECT_THAT(pose.Position(), IsNear(Vector3(0, 3, 0)));

    // At a pitch of 90 degrees yaw and roll turn about the same axis, so (90, 40, 0) is one of
    // several ways to write that rotation. The whole turn has to come back as yaw, with a roll of
    // 0.
    for (const Vector3 angles : {Vector3(350, 200, 30), Vector3(90, 40, 0), Vector3(0)}) {
        pose.SetRotation(FromEuler(angles));
        EXPECT_THAT(pose.Angles(), IsNear(angles));
        EXPECT_THAT(pose.Position(), IsNear(Vector3(0, 3, 0)));
    }

    pose.LookAt({3, 0, 0});
    EXPECT_THAT(pose.Angles(), IsNear(Vector3(45, 90, 0)));
    EXPECT_THAT(pose.Position(), IsNear(Vector3(0, 3, 0)));
}

TEST(CameraPose, RefusesNotANumber) {
    const QScopedValueRollback warnOnly(DebugLogger::ThrowWarnings, false);
    CameraTransform pose;
    pose.SetPitch(NAN);
    pose.SetPosition({0, NAN, 0});
    pose.SetRotation({NAN, 0, 0, 0});
    pose.SetObjectRotation({1, NAN, 0, 0});
    EXPECT_TRUE(pose == CameraTransform());
    EXPECT_EQ(DebugLogger::LastMessage, "Invalid value specified for ObjectRotation");
}

TEST(CameraPose, PlacingTheBikeMovesTheCameraTheOppositeWay) {
    Camera& camera = *SceneObject::Create<Node3D>("Camera")->AddComponent<Camera>();
    CameraTransform pose;
    pose.SetObjectPosition({1, 0, 0});
    pose.SetObjectRotation(AngleAxis(90, AXIS_UP));
    pose.SetPosition({1, 0, -3});
    pose.ApplyTo(camera, true);
    // Seen from the bike's position the camera is at (0, 0, -3), and turning that back by 90
    // degrees gives (3, 0, 0).
    EXPECT_THAT(camera.Node().Position(), IsNear(Vector3(3, 0, 0)));
    EXPECT_THAT(camera.Node().Forward(), IsNear(Vector3(-1, 0, 0)));
    EXPECT_NEAR(CameraUtils::CalculateFovFromProjectionMatrix(camera.ProjectionMatrix()), 60, 1e-3f);

    CameraTransform copy;
    // The camera itself holds no target, so CopyFrom uses the distance set here: 2 units from (3,
    // 0, 0) along -x is (1, 0, 0).
    copy.SetTargetDistance(2);
    copy.CopyFrom(camera);
    EXPECT_THAT(copy.Target(), IsNear(Vector3(1, 0, 0)));
}

TEST(CameraTransition, GoesTheShortWayAndEndsOnTheLiveDestination) {
    const CameraPose to = PoseWith({350, 10, 0});
    const auto transition = std::make_shared<CameraTransition>(PoseWith({10, 350, 0}), to, none);
    int completions = 0;
    transition->Complete.Add([&](CameraTransition&) { ++completions; });
    TaskRunner tasks;
    tasks.Start(transition->Animate(1));

    // After half of the second both angles have crossed 360 degrees: 10 and 350 meet at 0, which
    // looks straight ahead.
    StepFrames(2, 0.25f);
    EXPECT_THAT(transition->Direction(), IsNear(AXIS_FORWARD));
    to->SetYaw(100);
    to->SetTargetDistance(7);
    StepFrames(2, 0.25f);
    EXPECT_EQ(completions, 0);
    StepFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(static_cast<CameraTransform&>(*transition) == *to);
}

TEST(CameraTransition, CanCarryTheSourceAlong) {
    const CameraPose from = PoseWith({0, 100, 0}), to = PoseWith({0, 0, 0});
    const auto transition = std::make_shared<CameraTransition>(from, to, none);
    transition->ApplyTargetChangeToSource = true;
    TaskRunner tasks;
    tasks.Start(transition->Animate(1));
    // The source moves by the full change of 30 degrees, from 100 to 130, and not just by the
    // share already blended.
    to->SetYaw(30);
    StepFrames();
    EXPECT_NEAR(from->Yaw(), 130, 0.01f);
}
