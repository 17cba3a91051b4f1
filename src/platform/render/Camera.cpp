/*
 * Converts between screen and world, and redraws the camera's target only when its picture would
 * differ. DrawIfChanged relies on HasChanged, which goes from cheap to costly: the target's
 * revision, then the marks left by NoteDrawnShotHolds, and last a full Shot gathered by Look and
 * compared with _DrawnShot. Render draws without asking, with PreCull before the look at the scene
 * and PostRender after the drawing. Clearing _DrawnShot is enough to force a new picture.
 */
#include "platform/render/Camera.h"

#include <QScopedValueRollback>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/Screen.h"
#include "platform/render/DrawSchedule.h"
#include "platform/render/PointLight.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/StudioLights.h"
#include "platform/render/stage/GraphicsScope.h"
#include "platform/render/stage/Stage.h"
#include "platform/scene/SceneRevision.h"

namespace Orvex {

namespace {

float AspectOf(QSize aSize) {
    // An empty size would divide by zero.
    return aSize.isEmpty() ? 1 : float(aSize.width()) / float(aSize.height());
}

void Fill(const GraphicsScope& aGl, RenderTexture& aTarget, const QColor& aColor) {
    const float alpha = aColor.alphaF();
    aGl.BindTarget(aTarget.NativeId(), aTarget.Size());
    // The color is premultiplied by its alpha: red at half opacity clears to (0.5, 0, 0, 0.5).
    aGl->glClearColor(aColor.redF() * alpha, aColor.greenF() * alpha, aColor.blueF() * alpha, alpha);
    aGl->glClear(GL_COLOR_BUFFER_BIT);
    aTarget.MarkDrawn();
}

} // namespace

Camera::~Camera() {
    // An enabled camera is still in the schedule, which must not keep a pointer to a destroyed
    // one.
    if (IsActiveAndEnabled())
        DrawSchedule::Instance().Remove(this);
}

float Camera::Aspect() const {
    return _Aspect.value_or(AspectOf(PixelSize()));
}

QSize Camera::PixelSize() const {
    return _Target ? _Target->Size() : QSize(Screen::Width(), Screen::Height());
}

Matrix4 Camera::ProjectionMatrix() const {
    // At 0 or 180 degrees the projection degenerates, and so it does with a near plane at 0; both
    // are kept clear of that, whatever was set.
    const float fieldOfView = glm::radians(std::clamp(_FieldOfView, 0.01f, 179.0f));
    return glm::perspectiveLH_NO(fieldOfView, Aspect(), std::max(_NearClipPlane, 0.001f), _FarClipPlane);
}

Matrix4 Camera::CameraToWorldMatrix() const {
    // The node's scale is left out, so that it cannot distort the view.
    return glm::translate(Matrix4(1), Node().Position()) * glm::mat4_cast(Node().Rotation());
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& aPoint) const {
    const Matrix4 projection = ProjectionMatrix();
    // Pixels become -1 to 1: on a picture 800 wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
    const Vector2 fromCenter = Vector2(aPoint) / Vector2(PixelWidth(), PixelHeight()) * 2.0f - 1.0f;
    // Undoes the projection at that depth. With a 90 degree view and aspect 1 the divisor is 1, so
    // 0.5 at a depth of 10 lies 5 to the side.
    const Vector2 across = fromCenter / Vector2(projection[0][0], projection[1][1]) * aPoint.z;
    return CameraToWorldMatrix() * Vector4(across, aPoint.z, 1);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& aPoint) const {
    const Vector4 clip = ProjectionMatrix() * WorldToCameraMatrix() * Vector4(aPoint, 1);
    // In this projection clip.w is the distance along the camera's z, so the result can go back
    // into ScreenToWorldPoint. It is negative behind the camera, and a point at distance 0 has no
    // position on the screen.
    return {(Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(PixelWidth(), PixelHeight()), clip.w};
}

Ray Camera::ScreenPointToRay(const Vector2& aPoint) const {
    const Vector3 origin = Node().Position();
    return {origin, ScreenToWorldPoint({aPoint, 1}) - origin};
}

void Camera::Render(RenderTexture& aTarget) {
    const bool isOwnTarget = &aTarget == _Target.get();
    // Lends _Aspect the value for this target and restores it on return. It is written directly,
    // not through SceneRevision::Set, so that drawing does not count as a change of the scene.
    const QScopedValueRollback aspect(_Aspect, std::optional(isOwnTarget ? Aspect() : AspectOf(aTarget.Size())));
    const GraphicsScope gl;
    // Comes before TakeShot, so what the listeners alter is already in this picture.
    PreCull();
    // The renderer is slow to start, so it is left alone until there is something to draw.
    if (const Shot shot = TakeShot(); shot.Items.empty())
        Fill(gl, aTarget, shot.Background);
    else
        Stage::Instance().Draw(shot, aTarget);
    PostRender(aTarget);
}

bool Camera::HasChanged() const {
    if (!_Target)
        return false;
    // A revision that has moved means the target was drawn to since this camera finished with it.
    if (_Target->Revision() != _DrawnRevision || !_DrawnShot)
        return true;
    if (IsDrawnShotKnownToHold())
        return false;
    Look(_Seen);
    const bool isChanged = _Seen != *_DrawnShot;
    // Keeps the storage, but not the meshes, which may belong to a bike that has gone.
    _Seen.Items.clear();
    _Seen.Lamps.clear();
    // The scene's revision moved without altering this picture; noting it spares the next frame
    // the full look.
    if (!isChanged)
        NoteDrawnShotHolds();
    return isChanged;
}

bool Camera::IsDrawnShotKnownToHold() const {
    const Shot& drawn = *_DrawnShot;
    const auto isLampAsDrawn = [](const PointLight* aLight, const Shot::Lamp& aLamp) {
        return aLight->Color == aLamp.Color && aLight->Intensity == aLamp.Intensity && aLight->Range == aLamp.Range;
    };
    // The comparison of the lamps also fails when their number differs, as when one is switched on
    // or off.
    return _HoldsAtSceneRevision == SceneRevision::Current() && _HoldsForCullingMask == _CullingMask &&
           drawn.Projection == ProjectionMatrix() && drawn.Background == ShownBackground() &&
           std::ranges::equal(PointLight::Shining(), drawn.Lamps, isLampAsDrawn);
}

void Camera::NoteDrawnShotHolds() const {
    _HoldsAtSceneRevision = SceneRevision::Current();
    _HoldsForCullingMask = _CullingMask;
}

void Camera::DrawIfChanged() {
    if (!HasChanged())
        return;
    // The copy keeps the target alive if a listener sets another one while Render runs.
    const std::shared_ptr<RenderTexture> target = _Target;
    Render(*target);
    // Taken anew after Render, with _Aspect restored, so it matches what HasChanged will see. The
    // revision is read last and so includes what the PostRender listeners drew.
    _DrawnShot = TakeShot();
    NoteDrawnShotHolds();
    _DrawnRevision = target->Revision();
}

void Camera::OnEnable() {
    DrawSchedule::Instance().Add(this);
}

void Camera::OnDisable() {
    DrawSchedule::Instance().Remove(this);
    // Makes the camera draw afresh when it is enabled again.
    Invalidate();
}

Shot Camera::TakeShot() const {
    Shot shot;
    Look(shot);
    return shot;
}

QColor Camera::ShownBackground() const {
    return _ClearFlags == Clear::Color ? _BackgroundColor : QColor(Qt::transparent);
}

void Camera::Look(Shot& aShot) const {
    const RenderSettings& settings = RenderSettings::Instance();
    aShot.CameraToWorld = CameraToWorldMatrix();
    aShot.Projection = ProjectionMatrix();
    aShot.Background = ShownBackground();
    aShot.LightHeading = StudioLights::Heading();
    aShot.HasDetailedShading = settings.HasDetailedShading();
    aShot.HasARLighting = settings.IsKeywordEnabled(RenderSettings::AR_LIGHTING);
    aShot.IsSupersampled = settings.IsKeywordEnabled(RenderSettings::SSAA_ON);
    aShot.Items.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Visible()) {
        const Node3D& node = renderer->Node();
        if (!(_CullingMask & MaskOf(node.Layer())))
            continue;
        const Matrix4 placement = node.LocalToWorldMatrix();
        // The material's revision is stored with each item, so an edit to a material shows up as a
        // difference even though the primitive stays the same.
        for (const Primitive& primitive : renderer->Primitives())
            aShot.Items.push_back({primitive, placement, primitive.Material->Revision()});
    }
    aShot.Lamps.clear();
    for (const PointLight* light : PointLight::Shining())
        aShot.Lamps.push_back({light->Node().LocalToWorldMatrix(), light->Color, light->Intensity, light->Range});
}

} // namespace Orvex
