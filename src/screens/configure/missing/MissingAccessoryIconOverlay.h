#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"

namespace Orvex::Bikes::View::Components {

/// The sign that a fitted accessory has no part in the 3D model.
class MissingAccessoryIconOverlay : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Orvex::Bikes::View::Components
