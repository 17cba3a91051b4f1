/*
 * Ties the facade's life to the scene: Start sets up the application and starts the facade once,
 * LateUpdate reports changes of the screen size to it, and OnDestroy disposes of it.
 */
#include "apps/configurator/ApplicationBehaviour.h"

#include "apps/configurator/ApplicationFacade.h"
#include "apps/configurator/startup/DataLoadedCommand.h"
#include "baselib/logging/DebugLogger.h"
#include "platform/device/Screen.h"

namespace Orvex::Bikes {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

void OnApplicationPause(bool aIsPaused) {
    DebugLogger::Log("OnApplicationPause: {0}", aIsPaused ? "True" : "False");
    // Set on pausing and on resuming alike, so the load time then counts from the latest of the
    // two.
    Controller::Commands::DataLoadedCommand::StartLoadTime = QDateTime::currentDateTime();
}

} // namespace

void ApplicationBehaviour::Start() {
    BaseApplicationBehaviour::Start();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FrameLoop::Instance().SetTargetFrameRate(60);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // A second start must not add the pause handler or start the facade again.
    if (_Facade)
        return;

    Screen::PauseChanged().Add(this, OnApplicationPause);
    _Facade = &ApplicationFacade::GetInstance();
    _Facade->Startup(this);
}

void ApplicationBehaviour::LateUpdate() {
    const QSize size(Screen::Width(), Screen::Height());
    // The size is stored only once there is a facade. It begins as an invalid size, so the first
    // update after the start reports a change.
    if (_Facade && std::exchange(_CurrentScreenSize, size) != size)
        _Facade->UpdateResizeChange();
}

void ApplicationBehaviour::OnDestroy() {
    // The pointer is cleared before Dispose runs, so Facade() already gives null during it.
    if (_Facade)
        std::exchange(_Facade, nullptr)->Dispose();
}

} // namespace Orvex::Bikes
