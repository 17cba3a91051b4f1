#pragma once

#include "platform/device/BusyIndicator.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components::Loading {

/// Sits on the spinner, and sees to it that the device's own busy indicator does not outlast it.
class ActivityView : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override { BusyIndicator::SetStyle(BusyIndicator::Style::Small); }
    void OnDisable() override { BusyIndicator::Stop(); }
};

} // namespace Orvex::Bikes::View::Components::Loading
