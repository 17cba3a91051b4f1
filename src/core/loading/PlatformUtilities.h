#pragma once

#include <QString>

namespace Orvex::Core::Model::Proxies::Loading {

/// The names under which the bundle manifest lists its platforms.
struct PlatformUtilities {
    enum class Platform { MacOS, Windows, IOS, Android, Linux, Other };

    /// Empty for a platform that has no bundles.
    static QString GetPlatformForAssetBundles(Platform aPlatform);
    static QString GetPlatformName();
};

} // namespace Orvex::Core::Model::Proxies::Loading
