#pragma once

#include "core/FacadeBehaviour.h"

namespace Orvex::ReviewTool {

/// Runs the review tool's facade for as long as its scene lasts.
class ApplicationBehaviour : public Orvex::Core::FacadeBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReviewToolBehaviour)

public:
    static constexpr char SCENE[] = "qrc:/qt/qml/Orvex/ReviewToolApp/ReviewToolScene.qml";

    ApplicationBehaviour() : FacadeBehaviour(60, ScreenOrientation::LandscapeLeft) {}

protected:
    Facade& GetApplicationFacade() const override;
};

} // namespace Orvex::ReviewTool
