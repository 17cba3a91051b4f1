/*
 * A request raises a flag and asks the camera for a picture; Grab, run after the camera has
 * rendered, lowers the flag, keeps the picture and reports it. Update shows it in a preview, which
 * is loaded when debugging is first on and merely hidden afterwards.
 */
#include "showroom/rendering/ScreenGrabber.h"

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components {

void ScreenGrabber::SetIsGrabbing(bool aIsGrabbing) {
    _IsGrabbing = aIsGrabbing;
    if (auto* camera = GetComponent<Camera>(); camera && aIsGrabbing)
        camera->Invalidate();
}

void ScreenGrabber::Awake() {
    if (auto* camera = GetComponent<Camera>())
        camera->PostRender.Add(this, &ScreenGrabber::Grab);
}

void ScreenGrabber::Update() {
    if (IsDebug && !_Preview)
        _Preview = Scene::Load(QUrl("qrc:/qt/qml/Orvex/Platform/ui/Picture.qml"))->GetComponent<ImageElement>();
    if (!_Preview)
        return;
    _Preview->SetActive(IsDebug);
    _Preview->setSize(_Picture.size() / 5);
    // The cache key changes with the image, so an unchanged picture is not set again in each
    // frame.
    if (_Preview->Picture().cacheKey() != _Picture.cacheKey())
        _Preview->SetPicture(_Picture);
}

void ScreenGrabber::OnDestroy() {
    if (_Preview)
        _Preview->Destroy();
}

void ScreenGrabber::Grab(const RenderTexture& aRendered) {
    // Lowered before the event, so that a listener can ask for another picture from its handler.
    if (!std::exchange(_IsGrabbing, false))
        return;
    _Picture = aRendered.ReadPixels()
                   .scaled(Screen::Width(), Screen::Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_RGB888);
    OnScreenGrab(_Picture);
}

} // namespace Orvex::Bikes::View::Components
