/*
 * Rescales the canvas on enabling and whenever the scene's root changes size, until disabled.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UICanvas.h"

namespace Orvex {

float CanvasScaler::ScaleFactor() const {
    const Vector2 ratio = Screen::Size() / Vector2(_ReferenceResolution.width(), _ReferenceResolution.height());
    // The geometric mean ignores orientation: against 720 x 1280, both 1440 x 2560 and 2560 x 1440
    // give 2.
    return std::sqrt(ratio.x * ratio.y);
}

void CanvasScaler::OnEnable() {
    connect(Scene::Root(), &QQuickItem::widthChanged, this, &CanvasScaler::Apply);
    connect(Scene::Root(), &QQuickItem::heightChanged, this, &CanvasScaler::Apply);
    Apply();
}

void CanvasScaler::OnDisable() {
    Scene::Root()->disconnect(this);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<UICanvas>())
        canvas->SetScaleFactor(ScaleFactor());
}

} // namespace Orvex
