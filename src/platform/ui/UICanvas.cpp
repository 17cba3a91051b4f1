/*
 * Keeps a root canvas as large as the screen, in scaled units, whenever the scene root, the scale
 * factor or the hierarchy changes.
 */
#include "platform/ui/UICanvas.h"

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace Orvex {

UICanvas::UICanvas() {
    setTransformOrigin(TopLeft);
    connect(Scene::Root(), &QQuickItem::widthChanged, this, &UICanvas::CoverScreen);
    connect(Scene::Root(), &QQuickItem::heightChanged, this, &UICanvas::CoverScreen);
}

void UICanvas::SetScaleFactor(float aFactor) {
    // Written as a negation so that NaN is turned away too; the old factor then stays.
    if (!(aFactor > 0) || std::exchange(_ScaleFactor, aFactor) == aFactor)
        return;
    CoverScreen();
    Q_EMIT scaleFactorChanged();
}

bool UICanvas::IsRootCanvas() const {
    for (SceneObject* object = Parent(); object; object = object->Parent())
        if (qobject_cast<UICanvas*>(object))
            return false;
    return true;
}

void UICanvas::CoverScreen() {
    if (_IsWorldSpace || !IsRootCanvas())
        return;
    setScale(_ScaleFactor);
    // At 1920 pixels and a factor of 2 the width is 960 units.
    setSize(QSizeF(Screen::Width(), Screen::Height()) / _ScaleFactor);
}

} // namespace Orvex
