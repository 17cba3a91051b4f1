#include "platform/render/stage/Stage.h"

#include <QQuickGraphicsDevice>
#include <QQuickRenderTarget>

#include "platform/render/blit/BlitMaterial.h"
#include "platform/render/stage/GraphicsScope.h"
#include "platform/render/stage/Handedness.h"

namespace Orvex {

namespace {

std::unique_ptr<Stage> stage;

} // namespace

Stage& Stage::Instance() {
    if (!stage) {
        stage = std::make_unique<Stage>();
        // These routines run last to first, so the stage ends before its context does.
        qAddPostRoutine([] { stage.reset(); });
    }
    return *stage;
}

Stage::Stage() {
    _Window.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&GraphicsScope::Context()));
    _Window.setFormat(GraphicsScope::Context().format());
    if (!_Control.initialize())
        throw std::runtime_error("The 3D stage could not be started");
    _Workshop.View().setParentItem(_Window.contentItem());
}

Stage::~Stage() {
    const GraphicsScope gl;
    // A view taken off its window hands its renderer to the window's next synchronisation to free; a window that
    // ends first drops that job unrun, and the renderer with it.
    _Workshop.View().setParentItem(nullptr);
    _Control.polishItems();
    _Control.beginFrame();
    _Control.sync();
    _Control.endFrame();
}

void Stage::Draw(const Shot& aShot, RenderTexture& aTarget) {
    const GraphicsScope gl;
    if (aTarget.AntiAliasing() > 1) {
        RenderTexture fine(aTarget.Size() * 2);
        Draw(aShot, fine);
        return Blit(fine, aTarget);
    }
    Aim(aTarget);
    SetUp(aShot);
    _Control.polishItems();
    _Control.beginFrame();
    _Control.sync();
    _Control.render();
    _Control.endFrame();
    aTarget.MarkDrawn();
}

void Stage::Aim(const RenderTexture& aTarget) {
    if (std::exchange(_TargetStorage, aTarget.StorageId()) == aTarget.StorageId())
        return;
    // Parts of the renderer scale by the desktop's pixel ratio whatever the target says, so the two must agree.
    const qreal pixelRatio = _Window.devicePixelRatio();
    auto target = QQuickRenderTarget::fromOpenGLTexture(aTarget.NativeId(), aTarget.Size());
    target.setDevicePixelRatio(pixelRatio);
    _Window.setRenderTarget(target);

    const QSizeF size = QSizeF(aTarget.Size()) / pixelRatio;
    _Window.resize(size.toSize());
    _Window.contentItem()->setSize(size);
    _Workshop.View().setSize(size);
}

void Stage::SetUp(const Shot& aShot) {
    const QColor& color = aShot.Background;
    const float alpha = color.alphaF();
    _Window.setColor(QColor::fromRgbF(color.redF() * alpha, color.greenF() * alpha, color.blueF() * alpha, alpha));

    QQuickItem& view = _Workshop.View();
    auto* camera = view.property("camera").value<QObject*>();
    Place(*camera, aShot.CameraToWorld);
    camera->setProperty("projection", ToRendererProjection(aShot.Projection));
    view.setProperty("lightHeading", aShot.LightHeading);
    view.setProperty("isSupersampled", aShot.IsSupersampled);
    _Props.Arrange(aShot);
    view.update();
}

} // namespace Orvex
