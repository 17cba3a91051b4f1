#pragma once

#include "reviewtool/records/SessionDataVO.h"
#include "reviewtool/records/SessionItemVO.h"
#include "reviewtool/records/UserVO.h"

#include <vector>

namespace Orvex::ReviewTool::Model::VO {

/// A session as the review service writes and reads it. In it and in the records it holds, an absent key
/// leaves the default.
struct SessionVO {
    QString _id;
    QString title;
    QString description;
    UserVO creator;
    UserVO artist;
    UserVO reviewer;
    UserVO approver;
    QString status;
    SessionDataVO data;
    QString createdAt;
    QString updatedAt;
    std::vector<SessionItemVO> sessionItems;
};

} // namespace Orvex::ReviewTool::Model::VO
