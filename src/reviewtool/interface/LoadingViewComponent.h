#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex::ReviewTool::View::Components {

/// A loading view that nothing shows.
class LoadingViewComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Orvex::ReviewTool::View::Components
