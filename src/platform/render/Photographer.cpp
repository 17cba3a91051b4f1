/*
 * Builds a small set under one root object, with model, camera, lights and shadow, and renders it
 * on request into a temporary texture that is read back as a picture.
 */
#include "platform/render/Photographer.h"

#include "platform/math/Rotation.h"
#include "platform/render/StudioLights.h"

namespace Orvex {

// _Set must stay the first member, since the others are created under it.
Photographer::Photographer(const AssetBundle& aBundle)
    : _Set(SceneObject::Create("Photographer")), _Model(aBundle.Instantiate(aBundle.Name(), _Set)),
      _Camera(SceneObject::Create<Node3D>("Camera", _Set)->AddComponent<Camera>()),
      _Shadow(SceneObject::Create<Node3D>("Shadow", _Set)->AddComponent<ContactShadow>()) {
    SceneObject::Create<StudioLights>("Lights", _Camera->Object());
    _Camera->SetNearClipPlane(0.05f);
    _Shadow->SetCaster(_Model);
}

Photographer::~Photographer() {
    _Set->Destroy();
}

void Photographer::ShowParts(const QStringList& aParts) {
    for (SceneObject* part : _Model->Children())
        part->SetActive(aParts.contains(part->Name()));
}

void Photographer::ShowShadow(bool aIsShown) {
    _Shadow->Object()->SetActive(aIsShown);
}

QImage Photographer::Take(const View& aView, QSize aSize) {
    Node3D& eye = _Camera->Node();
    // The rotation comes first because Forward() depends on it. With no pitch or yaw, the default
    // view puts the eye at (0, 0.65, -3.9).
    eye.SetRotation(FromEuler({aView.Pitch, aView.Yaw, 0}));
    eye.SetPosition(aView.Target - eye.Forward() * aView.Distance);
    _Camera->SetFieldOfView(aView.FieldOfView);
    // LateUpdate cannot be relied on without a running frame loop, so the shadow must catch up
    // before the render.
    _Shadow->Refresh();

    RenderTexture target(aSize, {.AntiAliasing = 4});
    _Camera->Render(target);
    return target.ReadPixels();
}

} // namespace Orvex
