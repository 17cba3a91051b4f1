#pragma once

#include "core/camera/CameraTransform.h"
#include "platform/math/Bounds.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// Lets the user steer one camera pose.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    /// The live pose, never null. Replacing it drops any gesture in progress.
    virtual const CameraPose& CameraTransform() const = 0;
    virtual void SetCameraTransform(CameraPose aPose) = 0;

    /// The bike's box, from which the zoom and move limits follow.
    virtual const Orvex::Bounds& Bounds() const = 0;
    virtual void SetBounds(const Orvex::Bounds& aBounds) = 0;

    virtual void Disable() = 0;
    virtual void Enable() = 0;
};

} // namespace Orvex::Bikes::View::Components::Cameras
