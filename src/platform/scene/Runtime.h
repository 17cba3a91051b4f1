#pragma once

#include "platform/async/Event.h"
#include "platform/device/Screen.h"

#include <QGuiApplication>

namespace Orvex {

/// Sets up Qt for this platform layer and takes it down again. Make one, first thing in main, then load a scene and
/// Run.
class Runtime {
public:
    /// aName names the application's data, settings and cache folders. aBeforeApplication runs once Qt is set up and
    /// before its application object exists, which is when some of Qt's modules ask to be initialised.
    Runtime(int& aArgc, char** aArgv, const QString& aName, const std::function<void()>& aBeforeApplication = {});
    ~Runtime();

    /// Shows the window in the shape of a device held upright or on its side, as large as suits the desktop.
    static void OpenWindow(const QString& aTitle, ScreenOrientation aShape = ScreenOrientation::Portrait);

    /// Steps the frame loop in real time until Quit, the window's closing, SIGINT or SIGTERM. Answers the exit code.
    int Run();

    static void Quit();
    static Event<>& Quitting();

private:
    std::unique_ptr<QGuiApplication> _Application;
};

} // namespace Orvex
