#pragma once

namespace Orvex::Core::Model::Enums {

/// The kinds of dialog that the notification panel shows.
enum class NotificationType {
    LowDiskSpace,
    RemoveBike,
    RemoveKitItem,
    RemoveChildren,
    AddDependency,
    AddLinkage,
    RemoveLinkage,
    Conflict,
    AppReview,
    NetworkWarning,
    NetworkError,
    ServerError,
    UnknownError,
    AppUpdateInfo,
    AppUpdateExpiresSoon,
    AppUpdateBlocking,
};

} // namespace Orvex::Core::Model::Enums
