#pragma once

#include "core/CoreBehaviour.h"

namespace Orvex::ReviewTool {

class ApplicationFacade;

/// Starts the review tool's facade when its scene starts, and disposes of it when the scene ends.
class ApplicationBehaviour : public Orvex::Core::CoreBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReviewToolBehaviour)

public:
    static constexpr char SCENE[] = "qrc:/qt/qml/Orvex/ReviewToolApp/ReviewToolScene.qml";

    static ApplicationBehaviour* Instance() { return qobject_cast<ApplicationBehaviour*>(CoreBehaviour::Instance()); }

    /// Null before the start.
    ApplicationFacade* Facade() const { return _Facade; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ApplicationFacade* _Facade = nullptr;
};

} // namespace Orvex::ReviewTool
