#pragma once

#include "showroom/ar/ARButtonMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// The button that takes a photo in AR and opens the share dialog with it.
class ShareButtonMediator : public ARButtonMediator {
public:
    static constexpr char NAME[] = "ShareButtonMediator";

    explicit ShareButtonMediator(Vosk::StageLib::UI::FadeButton* aButton)
        : ARButtonMediator(NAME, aButton, "No ShareButton assigned.") {}

protected:
    void HandleClick() override;
};

} // namespace Orvex::Bikes::View::Mediators
