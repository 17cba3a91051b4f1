#pragma once

#include "baselib/math/CubicFunction.h"
#include "platform/math/Math.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// Pixels in screen sizes, a screen size being the mean of the width and the height.
Vector2 InScreenSizes(const Vector2& aPixels);

/// How a drag turns things: up to a full turn per screen size, less for a slow finger, and no faster than a cap.
class DragTurn {
public:
    void Start();

    /// The degrees that a drag event turns about the two screen axes.
    Vector2 Degrees(const Vector2& aPixelDelta);

    /// Whether a release at that many degrees a second is quick enough to coast.
    static bool Coasts(float aSpeed, float aFieldOfView);

    /// The coasting of one angle that has aShare (-1 to 1) of the release speed.
    static Vosk::StageLib::Math::CubicMotion Coast(float aAngle, float aShare, float aSpeed);

private:
    double _LastDragTime = 0;
};

} // namespace Orvex::Bikes::View::Components::Cameras
