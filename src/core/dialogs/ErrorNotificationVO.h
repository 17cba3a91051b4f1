#pragma once

#include <functional>
#include <optional>

#include "platform/async/Failure.h"

namespace Orvex::Bikes::Model::VO {

/// A failure to tell the user about.
struct ErrorNotificationVO {
    /// Its type picks the dialog.
    std::optional<Failure> Exception;
    /// May be empty.
    std::function<void()> RetryCallback;
    bool IsWarning = false;
};

} // namespace Orvex::Bikes::Model::VO
