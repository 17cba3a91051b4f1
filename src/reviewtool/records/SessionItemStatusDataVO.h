/*
 * Holds what may accompany a decision besides its status and comment.
 */
#pragma once

#include "reviewtool/records/SessionItemStatusCameraDataVO.h"
#include "reviewtool/records/SessionItemStatusFileVO.h"

#include <optional>
#include <vector>

namespace Orvex::ReviewTool::Model::VO {

/// A decision's pictures and camera.
struct SessionItemStatusDataVO {
    std::vector<SessionItemStatusFileVO> files;
    // Empty when the decision has no camera, unlike one at zero.
    std::optional<SessionItemStatusCameraDataVO> camera;
};

} // namespace Orvex::ReviewTool::Model::VO
