/*
 * Maps the platform that the build is for to its name in the bundle manifest; the choice is made
 * by the preprocessor, so it is fixed for each build.
 */
#include "core/loading/PlatformUtilities.h"

namespace Orvex::Core::Model::Proxies::Loading {

QString PlatformUtilities::GetPlatformForAssetBundles(Platform aPlatform) {
    switch (aPlatform) {
    case Platform::MacOS:
        return "OSX";
    case Platform::Windows:
        return "Windows";
    case Platform::IOS:
        return "iOS";
    case Platform::Android:
        return "Android";
    case Platform::Linux:
        return "Linux";
    case Platform::Other:
        break;
    }
    // Platform::Other ends up here, and the empty name tells callers that there are no bundles.
    return {};
}

QString PlatformUtilities::GetPlatformName() {
#if defined(Q_OS_MACOS)
    return GetPlatformForAssetBundles(Platform::MacOS);
#elif defined(Q_OS_WIN)
    return GetPlatformForAssetBundles(Platform::Windows);
#elif defined(Q_OS_IOS)
    return GetPlatformForAssetBundles(Platform::IOS);
#elif defined(Q_OS_ANDROID)
    // Qt defines Q_OS_LINUX on Android too, so this test must come before the one for Linux.
    return GetPlatformForAssetBundles(Platform::Android);
#elif defined(Q_OS_LINUX)
    return GetPlatformForAssetBundles(Platform::Linux);
#else
    return GetPlatformForAssetBundles(Platform::Other);
#endif
}

} // namespace Orvex::Core::Model::Proxies::Loading
