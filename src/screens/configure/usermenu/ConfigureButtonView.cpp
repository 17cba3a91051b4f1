/*
 * Swings the wrench after a delay; another Invalidate starts the wait afresh.
 */
#include "screens/configure/usermenu/ConfigureButtonView.h"

#include <numbers>

namespace Orvex::Bikes::View::Components {

namespace {

constexpr float PLAY_DELAY = 2.5f;
constexpr float PLAY_DURATION = 1.1f;
constexpr float TURNS = 3;
constexpr float TURN_ANGLE = -38;

} // namespace

void ConfigureButtonView::Invalidate() {
    StartTask("WrenchWait", PlayAfterDelay());
}

Task ConfigureButtonView::PlayAfterDelay() {
    co_await Seconds(PLAY_DELAY);
    Play();
}

void ConfigureButtonView::Play() {
    StartTask("WrenchPlay", Animate(PLAY_DURATION, [this](float aTime) {
                  // The squared sine gives three swings from 0 to -38 and back, all to the same
                  // side: aTime 1/6 gives -38, 1/3 gives 0. It ends at rest.
                  const float swing = std::sin(aTime * TURNS * std::numbers::pi_v<float>);
                  _Wrench->SetAngle(TURN_ANGLE * swing * swing);
              }));
}

} // namespace Orvex::Bikes::View::Components
