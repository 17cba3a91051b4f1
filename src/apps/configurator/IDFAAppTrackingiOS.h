#pragma once

#include "baselib/logging/DebugLogger.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components {

/// Where a device that has an advertising identifier asks for leave to use it. A desktop has none to ask for.
class IDFAAppTrackingiOS : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override {
        Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning("############# starting IDFAAppTrackingiOS");
    }
};

} // namespace Orvex::Bikes::View::Components
