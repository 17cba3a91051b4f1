#pragma once

#include "model/state/BaseApplicationBehaviour.h"

#include <QSize>

namespace Orvex::Bikes {

class ApplicationFacade;

/// The spine of the main scene: it starts the facade when the scene starts, and disposes of it when the scene ends.
class ApplicationBehaviour : public Orvex::Bikes::BaseApplicationBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null before the start and after the end.
    ApplicationFacade* Facade() const { return _Facade; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ApplicationFacade* _Facade = nullptr;
    QSize _CurrentScreenSize;
};

} // namespace Orvex::Bikes
