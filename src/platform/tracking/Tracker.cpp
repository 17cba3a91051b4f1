/*
 * Carries camera pictures and poses from a derived tracker into the scene. Present leaves a
 * sighting in _Waiting, and the frame loop's Input event has it shown, which moves the camera and
 * updates the status and the targets. Enabling and disabling connect and undo all of this, while a
 * pause closes just the camera.
 */
#include "platform/tracking/Tracker.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/VideoBackground.h"
#include "platform/scene/Scene.h"
#include "platform/tracking/ImageTarget.h"
#include "platform/tracking/Lens.h"

namespace Orvex {

namespace {

/// How many of the picture's rows are on view when it covers the screen.
int VisibleRows(QSize aPicture) {
    // A 1280x720 picture on a 2400x1080 screen is cut to 1280x576, so 576 rows count; on an
    // upright screen all 720 do.
    return QSize(Screen::Width(), Screen::Height()).scaled(aPicture, Qt::KeepAspectRatio).height();
}

void ShowInBackground(const QImage& aPicture) {
    VideoBackground& background = VideoBackground::Instance();
    const auto shown = background.Texture();
    const bool isResized = !shown || shown->Size() != aPicture.size();
    const auto texture = shown ? shown : std::make_shared<RenderTexture>(aPicture.size());
    texture->Upload(aPicture);
    if (isResized)
        background.ConfigurationChanged();
    background.SetTexture(texture);
}

} // namespace

void Tracker::ShowWaitingPicture() {
    if (!_Waiting)
        return;
    // Emptying _Waiting here keeps a picture from being shown again in the next frame.
    const auto [picture, pose] = *std::exchange(_Waiting, std::nullopt);
    ShowInBackground(picture);
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(Lens::FieldOfView(picture.size(), VisibleRows(picture.size())));
        // Without a pose the camera stays where it last was.
        if (pose) {
            camera->Node().SetPosition(pose->Position);
            camera->Node().SetRotation(pose->Rotation);
        }
    }
    if (std::exchange(_Status, State::Running) != State::Running)
        Started();
    // Targets hear of changes only, and after the camera has moved, so their listeners find it in
    // its new place.
    if (std::exchange(_IsMarkerSeen, pose.has_value()) != pose.has_value())
        SetTargetsFound(_IsMarkerSeen);
}

void Tracker::Fail(const QString& aReason) {
    qWarning().noquote() << "The camera cannot be used:" << aReason;
    _Status = State::Failed;
}

void Tracker::OnEnable() {
    // Must precede OpenCamera, which may call Fail before it returns; set later, it would hide
    // that failure.
    _Status = State::Opening;
    Screen::PauseChanged().Add(this, &Tracker::HandlePause);
    FrameLoop::Instance().Input.Add(this, &Tracker::ShowWaitingPicture);
    OpenCamera();
}

void Tracker::OnDisable() {
    _Status = State::Off;
    Screen::PauseChanged().Remove(this);
    FrameLoop::Instance().Input.Remove(this);
    _Waiting.reset();
    CloseCamera();
    VideoBackground::Instance().SetTexture(nullptr);
    if (std::exchange(_IsMarkerSeen, false))
        SetTargetsFound(false);
}

void Tracker::HandlePause(bool aIsPaused) {
    if (_Status != State::Running)
        return;
    // The status stays Running during a pause, so the return passes the test above and Started is
    // not raised again. Disabling while paused calls CloseCamera a second time, which it must
    // bear.
    aIsPaused ? CloseCamera() : OpenCamera();
    Paused(aIsPaused);
}

void Tracker::SetTargetsFound(bool aIsFound) {
    for (ImageTarget* target : Scene::FindAllOfType<ImageTarget>())
        target->SetFound(aIsFound);
}

} // namespace Orvex
