#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components {

/// Sits beside the Tracker and has its camera focus by itself, again after every pause.
class AutoFocusSettings : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

} // namespace Orvex::Bikes::View::Components
