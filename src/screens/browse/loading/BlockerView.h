#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components {

/// Marks the object that, while active, lies over the whole screen and takes every touch.
class BlockerView : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Orvex::Bikes::View::Components
