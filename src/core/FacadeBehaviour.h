#pragma once

#include "core/CoreBehaviour.h"
#include "platform/device/Screen.h"
#include "platform/mvc/Note.h"

namespace Orvex {
class Facade;
}

namespace Orvex::Core {

/// The behaviour of a tool whose scene is the whole application. When the scene starts it sets the frame rate and the
/// orientation and sends the tool's facade STARTUP; when the scene ends it disposes of the facade. A subclass names
/// the facade, and may tell it that the end has come while everything is still registered.
class FacadeBehaviour : public Orvex::Core::CoreBehaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr Note<CoreBehaviour*> STARTUP{"Startup"};

protected:
    FacadeBehaviour(int aFrameRate, ScreenOrientation aOrientation);

    /// The tool's facade, made on the first call.
    virtual Facade& GetApplicationFacade() const = 0;
    /// Called on the way out, before the facade is disposed of.
    virtual void OnFacadeEnding(Facade&) {}

    void Start() override;
    void OnDestroy() override;

private:
    int _FrameRate;
    ScreenOrientation _Orientation;
    Facade* _Facade = nullptr;
};

} // namespace Orvex::Core
