#pragma once

#include "reviewtool/records/SessionFileVO.h"

#include <vector>

namespace Orvex::ReviewTool::Model::VO {

/// The files that the session's model is loaded from.
struct SessionDataVO {
    std::vector<SessionFileVO> files;
};

} // namespace Orvex::ReviewTool::Model::VO
