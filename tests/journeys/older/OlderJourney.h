#pragma once

#include "tests/journeys/support/ConfiguratorJourney.h"

#include "model/state/ApplicationProxy.h"
#include "platform/device/Screen.h"

namespace Orvex::Testing {

/// The configurator with the screens that it does not register itself.
class OlderJourney : public ConfiguratorJourney {
protected:
    using ApplicationProxy = Bikes::Model::Proxies::ApplicationProxy;

    OlderJourney() { WindowSize = {540, 960}; }
    ~OlderJourney() override;

    /// Reaches the home menu and adds the older screens, above the browsing ones and below the overlays.
    void Begin(ScreenOrientation aOrientation = ScreenOrientation::LandscapeLeft);
    /// Has the host offer every model in the category Street, and none in the others. Call it before Begin.
    void MakeEveryModelStreet();

    /// Goes to the categories and waits until their thumbnails have risen.
    void OpenCategories();
    void WaitForThumbnails();

    /// The point at these fractions of the screen, from its bottom left.
    static Vector2 At(float aX, float aY = 0.5f) { return Screen::Size() * Vector2(aX, aY); }
};

} // namespace Orvex::Testing
