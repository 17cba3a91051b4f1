#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex::ReviewTool::View::Components {

/// The interface's background, behind every screen but the review screen.
class UIBackgroundComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Orvex::ReviewTool::View::Components
