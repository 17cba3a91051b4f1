/*
 * Derives a viewing plane and an angle of view from camera data, without changing the camera.
 */
#include "showroom/cameras/CameraUtils.h"

#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"

namespace Orvex::Bikes::View::Components::Cameras::CameraUtils {

Plane GetProjectionPlane(const Vector3& aOrigin, const Vector3& aNormal, const Camera& aCamera, float aMinimumAngle) {
    const Vector3 sideways = glm::cross(aCamera.Node().Forward(), aNormal);
    Vector3 toCamera = aCamera.Node().Position() - aOrigin;
    toCamera -= sideways * glm::dot(toCamera, sideways);

    const float widestAngle = 90 - aMinimumAngle;
    if (AngleBetween(toCamera, aNormal) <= widestAngle)
        return {aNormal, aOrigin};
    // The camera's direction, swung back towards aNormal by the widest angle, becomes the new
    // normal: with a minimum of 30 and the camera 80 degrees off aNormal, the result is 20 degrees
    // off it.
    return {AngleAxis(widestAngle, glm::cross(toCamera, aNormal)) * toCamera, aOrigin};
}

float CalculateFovFromProjectionMatrix(const Matrix4& aProjection) {
    // Element [1][1] is 1 / tan(fov / 2), so a value of 1 gives 90 degrees.
    return glm::degrees(2 * std::atan(1 / aProjection[1][1]));
}

} // namespace Orvex::Bikes::View::Components::Cameras::CameraUtils
