#include "model/features/CameraTemplates.h"

namespace Orvex::Bikes::Model::CameraTemplates {

namespace {

/// A bike stands in the middle of the scene with its nose towards +x and its right side towards -z.
struct Viewpoint {
    Vector3 Eye;
    Vector3 Subject;
    float FieldOfView = 30;
};

const Viewpoint WHOLE_BIKE{{2.7f, 1.3f, -3.3f}, {0, 0.6f, 0}};
// Looks past the tail, so that the bike stands to the right of the accessory list.
const Viewpoint CONFIGURATION{{2.3f, 1.4f, -5.55f}, {-1.42f, 0.64f, -0.58f}};

// These suit a bike of ordinary build. The feature documents refine them for each variant.
const QHash<QString, Viewpoint> TEMPLATES{
    {"Headlamp", {{2.0f, 1.15f, -0.75f}, {0.7f, 0.92f, 0}}},
    {"Engine", {{0.35f, 0.7f, -1.7f}, {0.05f, 0.48f, -0.12f}}},
    {"Brake", {{1.3f, 0.55f, -1.35f}, {0.7f, 0.33f, -0.06f}}},
    {"Cockpit", {{-0.6f, 1.75f, -0.4f}, {0.45f, 1.05f, 0}}},
    {"Exhaust", {{-1.45f, 0.75f, -1.4f}, {-0.6f, 0.48f, -0.18f}}},
    {"Seat", {{-1.0f, 1.6f, -1.35f}, {-0.35f, 0.82f, 0}}},
    {"TechEngine", {{1.8f, 1.22f, -1.62f}, {0, 0.62f, 0}}},
    {"TechBrake", {{1.62f, 1.22f, -1.8f}, {0, 0.62f, 0}}},
};

CameraTransform PoseOf(const Viewpoint& aViewpoint) {
    CameraTransform camera;
    camera.SetPosition(aViewpoint.Eye);
    camera.SetRotation(LookRotation(aViewpoint.Subject - aViewpoint.Eye));
    camera.SetFieldOfView(aViewpoint.FieldOfView);
    return camera;
}

} // namespace

CameraTransform Get(const QString& aName) {
    if (!TEMPLATES.contains(aName))
        qWarning().noquote() << "No Camera found for:" << aName;
    return PoseOf(TEMPLATES.value(aName, WHOLE_BIKE));
}

CameraTransform Posed(CameraTransform aTemplate, const VO::USPCameraVO& aPose) {
    aTemplate.SetPosition(aPose.Position);
    aTemplate.SetRotation(FromEuler(aPose.Rotation));
    if (!std::isnan(aPose.Fov))
        aTemplate.SetFieldOfView(aPose.Fov);
    return aTemplate;
}

CameraTransform Configuration() {
    // The drag into the orbit blends plain numbers: from a yaw near 360 it would take the long way round.
    CameraTransform camera = PoseOf(CONFIGURATION);
    camera.SetAngles(DeltaAngles(Vector3(0), camera.Angles()));
    return camera;
}

} // namespace Orvex::Bikes::Model::CameraTemplates
