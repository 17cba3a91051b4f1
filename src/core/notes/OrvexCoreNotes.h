#pragma once

#include "platform/mvc/Note.h"

namespace Orvex::Core::Model::VO {
struct NotificationRequestVO;
} // namespace Orvex::Core::Model::VO
namespace Orvex::Core::Model::Proxies::Loading {
struct JSONProxyEvent;
} // namespace Orvex::Core::Model::Proxies::Loading

namespace Orvex::Core::Controller::Notes {

/// Notifications of all three applications, each with its body.
struct OrvexCoreNotes {
    static constexpr Note<NoBody> ASSET_MANIFEST_LOADED{"AssetManifestLoaded"};
    static constexpr Note<NoBody> CAMERA_DATA_LOADED{"CameraDataLoaded"};
    /// The bundle's name.
    static constexpr Note<QString> REMOVE_MODEL{"RemoveModel"};
    static constexpr Note<Model::VO::NotificationRequestVO> REQUEST_NOTIFICATION{"RequestNotificationPanel"};
    static constexpr Note<Model::Proxies::Loading::JSONProxyEvent> JSONPROXY_LOG_EVENT{"JSONProxyLogEvent"};
};

} // namespace Orvex::Core::Controller::Notes
