#pragma once

#include "showroom/ar/ARButtonMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// The button that leads from AR back to the screen before it. The session stops once the view has left AR.
class StopARButtonMediator : public ARButtonMediator {
public:
    static constexpr char NAME[] = "StopARButtonMediator";

    explicit StopARButtonMediator(Vosk::StageLib::UI::FadeButton* aButton) : ARButtonMediator(NAME, aButton) {}

protected:
    void HandleClick() override;
};

} // namespace Orvex::Bikes::View::Mediators
