#pragma once

#include "core/CoreBehaviour.h"

namespace Orvex::RenderServer {

class ApplicationFacade;

/// Starts the render server's facade when its scene starts, and disposes of it when the scene ends.
class ApplicationBehaviour : public Orvex::Core::CoreBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(RenderServerBehaviour)

public:
    static constexpr char SCENE[] = "qrc:/qt/qml/Orvex/RenderServerApp/RenderServerScene.qml";

    static ApplicationBehaviour* Instance() { return qobject_cast<ApplicationBehaviour*>(CoreBehaviour::Instance()); }

    /// Null before the start.
    ApplicationFacade* Facade() const { return _Facade; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ApplicationFacade* _Facade = nullptr;
};

} // namespace Orvex::RenderServer
