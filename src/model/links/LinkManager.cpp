#include "model/links/LinkManager.h"

#include "platform/device/Links.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace Orvex::Bikes {

namespace {
constexpr float HANDOVER_TIME = 1;
}

LinkManager* LinkManager::Instance() {
    return Scene::FindOfType<LinkManager>();
}

void LinkManager::Awake() {
    Screen::PauseChanged().Add(this, [this](bool aIsPaused) { _LeftApp |= aIsPaused; });
}

void LinkManager::DoOpenYoutubeAppWrapper(const QString& aNativeUrl, const QString& aWebUrl) {
    NATIVECHANNEL = aNativeUrl;
    WEBCHANNEL = aWebUrl;
    StartTask("OpenChannel", OpenChannel());
}

Task LinkManager::OpenChannel() {
    _LeftApp = false;
    // A browser can take a page without taking the focus; the same page again would only be a second tab.
    if (OpenLink(NATIVECHANNEL) && NATIVECHANNEL == WEBCHANNEL)
        co_return;
    co_await Seconds(HANDOVER_TIME);
    if (!std::exchange(_LeftApp, false))
        OpenLink(WEBCHANNEL);
}

} // namespace Orvex::Bikes
