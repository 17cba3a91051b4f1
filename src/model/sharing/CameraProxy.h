#pragma once

#include "platform/mvc/Proxy.h"

namespace Orvex::Bikes::Model::Proxies {

/// The alerts that go with access to the camera and the photo library. The notification panel shows them.
class CameraProxy : public Proxy {
public:
    static constexpr char NAME[] = "CameraProxy";

    CameraProxy() : Proxy(NAME) {}

    /// The AR start button has obtained the permission before a session is asked for.
    bool HasRequestedForCameraAccess() const { return true; }
    bool HasAccessToCamera() const { return true; }

    void ShowAlert(const QString& aTitle, const QString& aMessage, const QString& aButtonTitle) const;
    void ShowNoAccessDialog(const QString& aTitle, const QString& aMessage, const QString& aCancelTitle,
                            const QString& aSettingsTitle, std::function<void()> aOpenSettings) const;
};

} // namespace Orvex::Bikes::Model::Proxies
