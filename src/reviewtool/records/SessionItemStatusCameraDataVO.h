#pragma once

#include <array>

namespace Orvex::ReviewTool::Model::VO {

/// Where the camera stood when a decision was taken.
struct SessionItemStatusCameraDataVO {
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
};

} // namespace Orvex::ReviewTool::Model::VO
