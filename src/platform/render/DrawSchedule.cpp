/*
 * Splits drawing in two: the frame loop's Draw event only looks for a changed camera and requests
 * a repaint, and the window's afterAnimating signal then draws.
 */
#include "platform/render/DrawSchedule.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

#include "platform/async/Failure.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace Orvex {

DrawSchedule& DrawSchedule::Instance() {
    static DrawSchedule schedule;
    return schedule;
}

DrawSchedule::DrawSchedule() {
    FrameLoop::Instance().Draw.Add([this] {
        if (std::ranges::any_of(_Cameras, &Camera::HasChanged))
            RequestRepaint();
    });
    QObject::connect(&Screen::Window(), &QQuickWindow::afterAnimating, [this] {
        // Silences RequestRepaint while the cameras draw, and is undone even if drawing throws.
        const QScopedValueRollback repainting(_IsRepainting, true);
        RunReporting([this] { DrawChanged(); });
    });
}

void DrawSchedule::Add(Camera* aCamera) {
    _Cameras.push_back(aCamera);
}

void DrawSchedule::Remove(Camera* aCamera) {
    std::erase(_Cameras, aCamera);
}

void DrawSchedule::DrawChanged() {
    // Cameras of equal depth keep their order.
    std::ranges::stable_sort(_Cameras, {}, &Camera::Depth);
    // The copy keeps the iteration valid if a draw adds or removes a camera.
    for (Camera* camera : std::vector(_Cameras))
        camera->DrawIfChanged();
}

void DrawSchedule::RequestRepaint() const {
    if (!_IsRepainting)
        Screen::Window().update();
}

} // namespace Orvex
