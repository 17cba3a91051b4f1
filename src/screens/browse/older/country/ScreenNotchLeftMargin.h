#pragma once

#include "platform/device/Screen.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components {

/// Moves its element clear of a notch while that is at the left of the screen.
class ScreenNotchLeftMargin : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float leftOrigin MEMBER leftOrigin)
    Q_PROPERTY(float rightOrigin MEMBER rightOrigin)
    Q_PROPERTY(float leftMargin MEMBER leftMargin)
    Q_PROPERTY(float rightMargin MEMBER rightMargin)
    Q_PROPERTY(bool useRightMargin MEMBER useRightMargin)
    Q_PROPERTY(bool useOffset MEMBER useOffset)
    Q_PROPERTY(bool test MEMBER test)

public:
    /// Where the edges are without a notch, and what a notch adds.
    float leftOrigin = 0;
    float rightOrigin = 0;
    float leftMargin = 35;
    float rightMargin = 35;
    bool useRightMargin = false;

    /// Moves the edges of the element instead of the whole of it.
    bool useOffset = false;

    /// Shows the layout for a notch on any device.
    bool test = false;

protected:
    void Awake() override { Update(); }
    void Update() override;

private:
    std::optional<ScreenOrientation> _LastOrientation;
};

} // namespace Orvex::Bikes::View::Components
