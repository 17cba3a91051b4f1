#pragma once

#include "platform/scene/Behaviour.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Vosk::StageLib::Input {

/// Fits the distance at which the interface starts to scroll or drag to the screen's density.
class DynamicEventSystemThreshold : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStyleHints* eventSystem MEMBER _EventSystem)

protected:
    void Start() override;

private:
    QStyleHints* _EventSystem = QGuiApplication::styleHints();
};

} // namespace Vosk::StageLib::Input
