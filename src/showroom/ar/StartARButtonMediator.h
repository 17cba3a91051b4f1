#pragma once

#include "showroom/ar/ARButtonMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// The button that obtains the camera permission and asks for AR. A kiosk has none.
class StartARButtonMediator : public ARButtonMediator {
public:
    static constexpr char NAME[] = "StartARButtonMediator";

    explicit StartARButtonMediator(Vosk::StageLib::UI::FadeButton* aButton) : ARButtonMediator(NAME, aButton) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override;

protected:
    bool IsShownIn(Model::Enums::ApplicationState aState) const override;
    void HandleClick() override;
};

} // namespace Orvex::Bikes::View::Mediators
