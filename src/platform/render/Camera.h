#pragma once

#include <memory>

#include <QColor>
#include <QSize>

#include "platform/async/Event.h"
#include "platform/math/Ray.h"
#include "platform/render/Node3D.h"
#include "platform/scene/Behaviour.h"

namespace Orvex {

class RenderTexture;

/// A perspective camera on a Node3D, looking along the node's +z. Screen positions are pixels, y up.
class Camera : public Behaviour {
public:
    Node3D& Node() const;

    /// Vertical, in degrees.
    float FieldOfView() const;
    void SetFieldOfView(float aDegrees);
    float NearClipPlane() const;
    void SetNearClipPlane(float aDistance);
    float FarClipPlane() const;
    void SetFarClipPlane(float aDistance);

    /// Width over height: that of the target or the screen, until one is set.
    float Aspect() const;
    void SetAspect(float aAspect);
    void ResetAspect();

    /// The target's size, or the screen's without one.
    QSize PixelSize() const;
    int PixelWidth() const { return PixelSize().width(); }
    int PixelHeight() const { return PixelSize().height(); }

    LayerMask CullingMask() const;
    void SetCullingMask(LayerMask aMask);

    Matrix4 ProjectionMatrix() const;
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 CameraToWorldMatrix() const;

    /// The point under aPoint's x and y that lies aPoint.z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& aPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& aPoint) const;
    Ray ScreenPointToRay(const Vector2& aPoint) const;

    /// Draws the scene into aTarget at once.
    void Render(RenderTexture& aTarget);
};

} // namespace Orvex
