#include "platform/scene/Runtime.h"

#include "platform/device/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Element.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QFont>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <private/qquickwindow_p.h>

#include <clocale>
#include <csignal>

#include <malloc.h>

namespace Orvex {

namespace {

// After a stall, animations go on from where they were instead of jumping to their end.
constexpr float LONGEST_STEP = 1.0f / 3;
constexpr int TALLEST_WINDOW = 1120;
constexpr int WIDEST_WINDOW = 1600;

volatile std::sig_atomic_t stopRequested = 0;

/// Whether a change of this frame waits for Qt Quick to lay it out. Qt keeps that list itself; walking every item of
/// the scene to find out cost a resting frame more than everything else it does.
bool HasLayoutPending() {
    return !QQuickWindowPrivate::get(&Screen::Window())->itemsToPolish.isEmpty();
}

/// Puts what Qt Quick does by itself (flicks, pressed states, layouts) on the frame loop's clock.
class QuickDriver : public QAnimationDriver, public Lifetime {
public:
    explicit QuickDriver(QObject* aParent) : QAnimationDriver(aParent) {
        install();
        FrameLoop::Instance().Draw.Add(this, [this] {
            if (isRunning())
                advance();
            if (HasLayoutPending())
                Element::FinishLayout(Scene::Root());
        });
    }

    qint64 elapsed() const override { return std::llround((Time::Now() - _StartTime) * 1000); }

protected:
    void start() override {
        _StartTime = Time::Now();
        QAnimationDriver::start();
    }

private:
    double _StartTime = 0;
};

void SetDefault(const char* aVariable, const char* aValue) {
    if (!qEnvironmentVariableIsSet(aVariable))
        qputenv(aVariable, aValue);
}

void RequireDisplay(const QString& aName) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    qCritical(
        "%s draws with OpenGL and needs a display, but DISPLAY is not set. For a virtual one, start it with xvfb-run.",
        qUtf8Printable(aName));
    std::exit(EXIT_FAILURE);
}

} // namespace

Runtime::Runtime(int& aArgc, char** aArgv, const QString& aName, const std::function<void()>& aBeforeApplication) {
    RequireDisplay(aName);

    // Left to itself, the allocator learns to keep blocks as large as a model, in every thread that has read one.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);

    // The 3D stage shares its textures with the interface, on one thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    SetDefault("QT_MEDIA_BACKEND", "ffmpeg");
    // The frame loop keeps its own time, so a window that it has changed is drawn at once, not after Qt's 5 ms wait.
    SetDefault("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The interfaces lie over one opaque picture and hide little of each other, so drawing them in order without a
    // depth buffer costs less than sorting them by depth, which writes and tests a depth value for the whole window.
    SetDefault("QSG_NO_DEPTH_BUFFER", "1");
    // Sub-pixel smoothing fringes text that is scaled or lies over pictures.
    SetDefault("QSG_DISTANCEFIELD_ANTIALIASING", "gray");

    QCoreApplication::setOrganizationName("Orvex");
    QCoreApplication::setApplicationName(aName);
    if (aBeforeApplication)
        aBeforeApplication();
    _Application = std::make_unique<QGuiApplication>(aArgc, aArgv);
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setFont(QFont("Inter"));
    new QuickDriver(_Application.get());
}

Runtime::~Runtime() {
    Scene::Clear();
    QThreadPool::globalInstance()->waitForDone();
    // Windows and QML objects must go while the application object is still whole, and so must the animation driver,
    // which touches a timer as it goes and so needs the application's event dispatcher.
    delete Scene::Root();
    qDeleteAll(_Application->findChildren<QQuickWindow*>(Qt::FindDirectChildrenOnly));
    qDeleteAll(_Application->findChildren<QQmlEngine*>(Qt::FindDirectChildrenOnly));
    qDeleteAll(_Application->findChildren<QAnimationDriver*>(Qt::FindDirectChildrenOnly));
}

void Runtime::OpenWindow(const QString& aTitle, ScreenOrientation aShape) {
    QQuickWindow& window = Screen::Window();
    const QSize available = window.screen()->availableSize();
    const QSize room(available.width() * 9 / 10, available.height() * 9 / 10);
    if (aShape == ScreenOrientation::Portrait) {
        const int height = std::min(TALLEST_WINDOW, room.height());
        Screen::Resize(height * 9 / 16, height);
    } else {
        const QSize size =
            QSize(16, 9).scaled(std::min(WIDEST_WINDOW, room.width()), room.height(), Qt::KeepAspectRatio);
        Screen::Resize(size.width(), size.height());
    }
    window.setTitle(aTitle);
    window.show();
}

int Runtime::Run() {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });

    FrameLoop& loop = FrameLoop::Instance();
    QElapsedTimer sinceLastFrame;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const float delta = static_cast<float>(sinceLastFrame.nsecsElapsed()) / 1e9f;
        sinceLastFrame.start();
        loop.Step(std::min(delta, LONGEST_STEP));
        if (const int interval = 1000 / loop.TargetFrameRate(); interval != timer.interval())
            timer.setInterval(interval);
        if (stopRequested)
            Quit();
    });
    sinceLastFrame.start();
    timer.start();
    return QGuiApplication::exec();
}

void Runtime::Quit() {
    Quitting()();
    QCoreApplication::quit();
}

Event<>& Runtime::Quitting() {
    static Event<> quitting;
    return quitting;
}

} // namespace Orvex
