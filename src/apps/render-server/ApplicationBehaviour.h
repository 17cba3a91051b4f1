#pragma once

#include "core/FacadeBehaviour.h"

namespace Orvex::RenderServer {

/// Runs the render server's facade for as long as its scene lasts.
class ApplicationBehaviour : public Orvex::Core::FacadeBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(RenderServerBehaviour)

public:
    static constexpr char SCENE[] = "qrc:/qt/qml/Orvex/RenderServerApp/RenderServerScene.qml";

    ApplicationBehaviour() : FacadeBehaviour(120, ScreenOrientation::LandscapeLeft) {}

protected:
    Facade& GetApplicationFacade() const override;
    /// Has the socket closed first, so that no request arrives at a server that is half gone.
    void OnFacadeEnding(Facade& aFacade) override;
};

} // namespace Orvex::RenderServer
