#pragma once

#include <vector>

namespace Orvex::ReviewTool::Model::VO {

/// How the camera may look at an item: its limits and its starting pose.
struct SessionItemDataCameraVO {
    bool locked = false;
    std::vector<float> rotXLimits;
    std::vector<float> rotYLimits;
    std::vector<float> zoomLimits;
    std::vector<float> attitude;
    std::vector<float> position;
    float zoom = 0;
};

} // namespace Orvex::ReviewTool::Model::VO
