#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Element.h"

namespace Orvex::Bikes::View::Components {

/// Draws the eye to the configure button by letting its wrench give a few turns.
class ConfigureButtonView : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Element* wrench MEMBER _Wrench)

public:
    /// Plays once, a while after the last of these calls.
    void Invalidate();
    void Play();

private:
    Task PlayAfterDelay();

    Element* _Wrench = nullptr;
};

} // namespace Orvex::Bikes::View::Components
