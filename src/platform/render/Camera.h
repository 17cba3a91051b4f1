#pragma once

#include <QColor>
#include <QSize>

#include "platform/math/Ray.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/stage/Shot.h"
#include "platform/scene/SceneRevision.h"

namespace Orvex {

/// A perspective camera on a Node3D, looking along the node's +z. Screen positions are pixels, y up.
///
/// While it is active and enabled and has a target, the DrawSchedule keeps that target up to date.
class Camera : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(float fieldOfView READ FieldOfView WRITE SetFieldOfView)

public:
    /// Without Color the picture is transparent where nothing is drawn.
    enum class Clear { Color, DepthOnly };

    ~Camera() override;

    Node3D& Node() const { return dynamic_cast<Node3D&>(*Object()); }

    /// Vertical, in degrees.
    float FieldOfView() const { return _FieldOfView; }
    void SetFieldOfView(float aDegrees) { SceneRevision::Set(_FieldOfView, aDegrees); }
    float NearClipPlane() const { return _NearClipPlane; }
    void SetNearClipPlane(float aDistance) { SceneRevision::Set(_NearClipPlane, aDistance); }
    void SetFarClipPlane(float aDistance) { SceneRevision::Set(_FarClipPlane, aDistance); }

    /// Width over height: that of the target or the screen, until one is set.
    float Aspect() const;
    void SetAspect(float aAspect) { SceneRevision::Set(_Aspect, std::optional(aAspect)); }
    void ResetAspect() { SceneRevision::Set(_Aspect, std::optional<float>()); }

    /// The target's size, or the screen's without one.
    QSize PixelSize() const;
    int PixelWidth() const { return PixelSize().width(); }
    int PixelHeight() const { return PixelSize().height(); }

    LayerMask CullingMask() const { return _CullingMask; }
    void SetCullingMask(LayerMask aMask) { _CullingMask = aMask; }
    Clear ClearFlags() const { return _ClearFlags; }
    void SetClearFlags(Clear aFlags) { _ClearFlags = aFlags; }
    const QColor& BackgroundColor() const { return _BackgroundColor; }
    void SetBackgroundColor(const QColor& aColor) { _BackgroundColor = aColor; }
    float Depth() const { return _Depth; }
    void SetDepth(float aDepth) { _Depth = aDepth; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> aTarget) { _Target = std::move(aTarget); }

    Matrix4 ProjectionMatrix() const;
    Matrix4 WorldToCameraMatrix() const { return glm::inverse(CameraToWorldMatrix()); }
    Matrix4 CameraToWorldMatrix() const;

    /// The point under aPoint's x and y that lies aPoint.z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& aPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& aPoint) const;
    Ray ScreenPointToRay(const Vector2& aPoint) const;

    /// Draws the scene into aTarget at once, with that target's aspect.
    void Render(RenderTexture& aTarget);

    /// Whether it has a target that does not show what it sees.
    bool HasChanged() const;
    void DrawIfChanged();

    /// Makes it draw again, for a change that the camera cannot see: one in what a listener adds.
    void Invalidate() { _DrawnShot.reset(); }

    /// Before the camera looks at the scene.
    Event<> PreCull;
    /// The scene is in the target; listeners may draw under and over it.
    Event<RenderTexture&> PostRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Shot TakeShot() const;
    /// Fills aShot with what the camera sees now, in the storage it has.
    void Look(Shot& aShot) const;
    QColor ShownBackground() const;
    /// Whether the drawn shot still holds without a look at the scene: nothing in it has changed since it was last
    /// seen to hold, nor has what the camera and the lamps keep themselves, which changes without telling the scene.
    bool IsDrawnShotKnownToHold() const;
    void NoteDrawnShotHolds() const;

    float _FieldOfView = 60;
    float _NearClipPlane = 0.3f;
    float _FarClipPlane = 1000;
    std::optional<float> _Aspect;
    LayerMask _CullingMask = ALL_LAYERS;
    Clear _ClearFlags = Clear::Color;
    QColor _BackgroundColor = Qt::transparent;
    float _Depth = 0;
    std::shared_ptr<RenderTexture> _Target;
    std::optional<Shot> _DrawnShot;
    /// A camera at rest looks again in every frame; this keeps that look from allocating.
    mutable Shot _Seen;
    std::uint64_t _DrawnRevision = 0;
    mutable std::uint64_t _HoldsAtSceneRevision = 0;
    mutable LayerMask _HoldsForCullingMask = ALL_LAYERS;
};

} // namespace Orvex
