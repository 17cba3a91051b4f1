/*
 * Keeps the screen's size, orientation and back-key state in one file-wide record beside a window
 * made on demand. Size changes from code and from the window both end in TakeSize, which keeps the
 * record and the scene root equal. Orientation is derived from that size, so a fixed one is
 * reached by swapping width and height.
 */
#include "platform/device/Screen.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace Orvex::Screen {

namespace {

struct State {
    QSize Size{450, 800};
    ScreenOrientation Requested = ScreenOrientation::AutoRotation;
    ScreenOrientation LandscapeSide = ScreenOrientation::LandscapeLeft;
    std::int64_t BackFrame = -1;
    Event<bool> PauseChanged;
    QPointer<QQuickWindow> Window;
} state;

void TakeSize(QSize aSize) {
    state.Size = aSize;
    Scene::Root()->setSize(aSize);
}

class DeviceWindow : public QQuickWindow {
public:
    DeviceWindow() {
        setColor(Qt::black);
        setMinimumSize({320, 320});
        resize(state.Size);
        TakeSize(state.Size);
        Scene::Root()->setParentItem(contentItem());
        connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState aState) {
            const bool isPaused = aState == Qt::WindowMinimized;
            // The signal also comes for changes such as maximising; only a change of the minimised
            // state is passed on.
            if (std::exchange(_IsPaused, isPaused) != isPaused)
                state.PauseChanged(isPaused);
        });
    }

protected:
    void resizeEvent(QResizeEvent* aEvent) override {
        QQuickWindow::resizeEvent(aEvent);
        TakeSize(aEvent->size());
    }

    void keyPressEvent(QKeyEvent* aEvent) override {
        if (!aEvent->isAutoRepeat() && (aEvent->key() == Qt::Key_Escape || aEvent->key() == Qt::Key_Back))
            state.BackFrame = Time::Frame() + 1;
        if (!aEvent->isAutoRepeat() && aEvent->key() == Qt::Key_R && aEvent->modifiers() == Qt::ControlModifier)
            Turn();
        QQuickWindow::keyPressEvent(aEvent);
    }

private:
    bool _IsPaused = false;
};

} // namespace

int Width() {
    return state.Size.width();
}

int Height() {
    return state.Size.height();
}

Vector2 Size() {
    return {Width(), Height()};
}

float Dpi() {
    const QScreen* screen = state.Window ? state.Window->screen() : QGuiApplication::primaryScreen();
    return screen ? static_cast<float>(screen->logicalDotsPerInch()) : 0;
}

void Resize(int aWidth, int aHeight) {
    // Taken before the window is asked, so the new size holds at once and also without a window.
    TakeSize({aWidth, aHeight});
    if (state.Window)
        state.Window->resize(state.Size);
}

ScreenOrientation Orientation() {
    // A square screen counts as portrait.
    return Width() > Height() ? state.LandscapeSide : ScreenOrientation::Portrait;
}

void SetOrientation(ScreenOrientation aOrientation) {
    state.Requested = aOrientation;
    if (aOrientation == ScreenOrientation::AutoRotation)
        return;
    const bool wantsLandscape = aOrientation != ScreenOrientation::Portrait;
    if (wantsLandscape)
        state.LandscapeSide = aOrientation;
    // A maximised window has the shape the user asked for; the screens lay out for either.
    const bool fillsDesktop =
        state.Window && state.Window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // At 450 x 800, LandscapeLeft swaps to 800 x 450; LandscapeRight after that changes only the
    // remembered side.
    if (wantsLandscape != (Width() > Height()) && !fillsDesktop)
        Resize(Height(), Width());
}

void Turn() {
    if (state.Requested == ScreenOrientation::AutoRotation)
        Resize(Height(), Width());
}

bool IsBackPressed() {
    return state.BackFrame == Time::Frame();
}

Event<bool>& PauseChanged() {
    return state.PauseChanged;
}

QQuickWindow& Window() {
    if (!state.Window) {
        state.Window = new DeviceWindow;
        // The application object owns the window. The qualified name is needed because QWindow has
        // a setParent of its own, which takes a window.
        state.Window->QObject::setParent(QCoreApplication::instance());
    }
    return *state.Window;
}

Vector2 FromWindow(QPointF aWindowPoint) {
    // At a height of 800, a window y of 100 becomes 700.
    return {aWindowPoint.x(), Height() - aWindowPoint.y()};
}

QPointF ToWindow(Vector2 aScreenPoint) {
    return {aScreenPoint.x, Height() - aScreenPoint.y};
}

} // namespace Orvex::Screen
