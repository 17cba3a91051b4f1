#pragma once

#include "platform/mvc/Notification.h"

#include <functional>

namespace Orvex::Bikes::Model::VO {

/// Asks for the camera. The answer is a notification named RESULT_YES or RESULT_NO whose body is the request.
struct UseCameraRequest {
    static constexpr Note<UseCameraRequest> RESULT_YES{"yes"};
    static constexpr Note<UseCameraRequest> RESULT_NO{"no"};

    void Answer(Note<UseCameraRequest> aResult) const { Callback(Notification(aResult, *this)); }

    std::function<void(const Notification& aAnswer)> Callback;
};

} // namespace Orvex::Bikes::Model::VO
