#pragma once

#include "reviewtool/records/UserVO.h"

namespace Orvex::ReviewTool::Model::VO {

/// Who is to be given a role on a session.
struct AssignUserParams {
    QString sessionId;
    QString userRole;
    UserVO user;
};

} // namespace Orvex::ReviewTool::Model::VO
