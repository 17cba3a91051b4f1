#pragma once

#include "reviewtool/records/SessionItemDataCameraVO.h"
#include "reviewtool/records/SessionItemDataConfigurationVO.h"

namespace Orvex::ReviewTool::Model::VO {

/// An item's camera and configuration.
struct SessionItemDataVO {
    SessionItemDataCameraVO camera;
    SessionItemDataConfigurationVO configuration;
};

} // namespace Orvex::ReviewTool::Model::VO
