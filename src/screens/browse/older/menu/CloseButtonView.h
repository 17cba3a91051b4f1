#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components {

/// Turns the bars of a menu icon into a cross and back. Its look follows `crossing`: 0 for the bars, 1 for the cross.
class CloseButtonView : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float crossing MEMBER _Crossing NOTIFY crossingChanged)

public:
    void Show() { TransitionTo(1); }
    void Hide() { TransitionTo(0); }
    void TransitionTo(int aState);

Q_SIGNALS:
    void crossingChanged();

private:
    void SetCrossing(float aCrossing);

    int _CurrentState = -1;
    float _Crossing = 0;
};

} // namespace Orvex::Bikes::View::Components
