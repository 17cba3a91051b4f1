/*
 * Moves `crossing` smoothly towards the requested state and signals each step.
 */
#include "screens/browse/older/menu/CloseButtonView.h"

#include "platform/math/Math.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr float TRANSITION_DURATION = 0.35f;

} // namespace

void CloseButtonView::TransitionTo(int aState) {
    // The initial -1 equals neither state, so the first request is carried out.
    if (std::exchange(_CurrentState, aState) == aState)
        return;
    // Starts from the present crossing, so a turn at 0.4 goes on from 0.4.
    StartTask("TransitionTo", Animate(TRANSITION_DURATION, [this, from = _Crossing](float aTime) {
                  SetCrossing(SmoothStep(from, static_cast<float>(_CurrentState), aTime));
              }));
}

void CloseButtonView::SetCrossing(float aCrossing) {
    _Crossing = aCrossing;
    Q_EMIT crossingChanged();
}

} // namespace Orvex::Bikes::View::Components
