#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// The hint to turn the device on its side.
class RotateDeviceView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* title MEMBER Title)
    Q_PROPERTY(Orvex::ImageElement* icon MEMBER Icon)

public:
    TextElement* Title = nullptr;
    ImageElement* Icon = nullptr;
};

} // namespace Orvex::Bikes::View::Components
