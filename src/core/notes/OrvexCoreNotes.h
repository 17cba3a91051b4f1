#pragma once

namespace Orvex::Core::Controller::Notes {

/// Notifications of all three applications. A comment names the body; the others carry none.
struct OrvexCoreNotes {
    static constexpr char ASSET_MANIFEST_LOADED[] = "AssetManifestLoaded";
    static constexpr char CAMERA_DATA_LOADED[] = "CameraDataLoaded";
    static constexpr char REMOVE_MODEL[] = "RemoveModel";                      ///< QString: bundle name
    static constexpr char REQUEST_NOTIFICATION[] = "RequestNotificationPanel"; ///< NotificationRequestVO
    static constexpr char JSONPROXY_LOG_EVENT[] = "JSONProxyLogEvent";         ///< JSONProxyEvent
};

} // namespace Orvex::Core::Controller::Notes
