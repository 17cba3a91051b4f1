#pragma once

#include "platform/math/Plane.h"

namespace Orvex {
class Camera;
}

namespace Orvex::Bikes::View::Components::Cameras::CameraUtils {

/// The plane through aOrigin, tilted towards the camera as far as needed for it to be seen at aMinimumAngle or steeper.
Plane GetProjectionPlane(const Vector3& aOrigin, const Vector3& aNormal, const Camera& aCamera, float aMinimumAngle);

/// The vertical field of view in degrees.
float CalculateFovFromProjectionMatrix(const Matrix4& aProjection);

} // namespace Orvex::Bikes::View::Components::Cameras::CameraUtils
