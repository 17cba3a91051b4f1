#pragma once

#include "platform/mvc/Proxy.h"

namespace Orvex {
class Camera;
}

namespace Orvex::Bikes::Model::Proxies {

/// What the state machine and the screens know of augmented reality. The showroom's ARProxy is the implementation.
class ARSession : public Proxy {
public:
    static constexpr char NAME[] = "ARProxy";

    ARSession() : Proxy(NAME) {}

    /// A session has been asked for and delivers no camera frames yet.
    virtual bool IsStarting() const = 0;
    virtual bool IsStarted() const = 0;

    /// The camera that tracking moves; null when there is none.
    virtual Orvex::Camera* Camera() const = 0;
    virtual bool IsMarkerFound() const = 0;

    /// Forgets where the marker was last seen.
    virtual void ResetExtendedTracking() = 0;

    /// The placement aids over the camera picture.
    virtual void ShowUI() = 0;
    virtual void HideUI() = 0;
};

} // namespace Orvex::Bikes::Model::Proxies
