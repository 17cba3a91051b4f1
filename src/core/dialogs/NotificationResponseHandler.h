#pragma once

#include <functional>

namespace Orvex::Core::Model::VO {

/// Takes a dialog's answer: true for yes, false for no or close. May be empty.
using NotificationResponseHandler = std::function<void(bool aYesNo)>;

} // namespace Orvex::Core::Model::VO
