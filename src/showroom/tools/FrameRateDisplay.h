#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/TextElement.h"

namespace Orvex::DeveloperTools {

/// Shows the smoothed frame time and rate along the bottom of the screen, over everything else.
class FrameRateDisplay : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Update() override;
    void OnDisable() override;

private:
    float _DeltaTime = 0;
    QPointer<TextElement> _Label;
};

} // namespace Orvex::DeveloperTools
