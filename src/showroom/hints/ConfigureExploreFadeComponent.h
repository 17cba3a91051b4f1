#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Element.h"

namespace Orvex::Bikes::View::Components::ViewController {

/// Fades its element out while the configuration camera is dragged into its orbit, and back in afterwards. It sets the
/// element's alpha and input, so give it an element that nothing else fades.
class ConfigureExploreFadeComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// 0 is opaque and 1 transparent; without effect from the start of the orbit until the element is back.
    void SetConfigureExploreFraction(float aValue);
    void StartConfigureExplore();
    void StopConfigureExplore();

protected:
    void OnDisable() override;

private:
    enum class State { Shown, Hidden, Restoring };

    Task Restore(float aDuration);
    void SetState(State aState);
    Element& Panel() const { return *GetComponent<Element>(); }

    State _State = State::Shown;
};

} // namespace Orvex::Bikes::View::Components::ViewController
