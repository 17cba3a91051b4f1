/*
 * Renders the scene into an enlarged target and lays it over a backdrop painted once in the
 * constructor.
 */
#include "renderserver/view/StillCamera.h"

#include "platform/render/ContactShadow.h"
#include "platform/render/blit/BlitMaterial.h"
#include "platform/scene/Scene.h"
#include "showroom/image/SceneImageContainer.h"

namespace Orvex::RenderServer::View::Components {

// With 1280 by 720 and a factor of 2, the scene target is 2560 by 1440 while the other two stay at
// 1280 by 720.
StillCamera::StillCamera(QSize aSize, int aAntiAliasing)
    : _Scene(aSize * aAntiAliasing), _Backdrop(aSize), _Picture(aSize) {
    if (const auto* container = Scene::FindOfType<ReviewTool::View::Mediators::SceneImageContainer>())
        _Backdrop.Upload(container->PaintBackdrop(aSize));
}

QImage StillCamera::Take(Camera& aCamera, const Bikes::View::Components::Cameras::CameraTransform& aPose) {
    if (auto* shadow = Scene::FindOfType<ContactShadow>())
        shadow->Refresh();
    aPose.ApplyTo(aCamera, true);
    aCamera.Render(_Scene);
    // The backdrop goes first and covers what the previous picture left.
    Blit(_Backdrop, _Picture);
    Blit(_Scene, _Picture, BlitBlend::Over);
    return _Picture.ReadPixels().convertToFormat(QImage::Format_RGB32);
}

} // namespace Orvex::RenderServer::View::Components
