#pragma once

namespace Orvex::Bikes::Scenes {

/// What the configurator starts with. It goes on to MAIN by itself.
inline constexpr char SPLASH[] = "qrc:/qt/qml/Orvex/Configurator/splash/SplashScene.qml";
inline constexpr char MAIN[] = "qrc:/qt/qml/Orvex/Configurator/MainScene.qml";

} // namespace Orvex::Bikes::Scenes
