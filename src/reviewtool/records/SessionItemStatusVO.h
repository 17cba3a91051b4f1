/*
 * Carries a decision between JSON and the working session items, with dates kept as text.
 */
#pragma once

#include "reviewtool/records/SessionItemStatusDataVO.h"
#include "reviewtool/records/UserVO.h"

#include <optional>

namespace Orvex::ReviewTool::Model::VO {

/// One decision on an item.
struct SessionItemStatusVO {
    QString _id;
    QString siid;
    QString comment;
    QString status;
    UserVO creator;
    // Empty when the stored decision has no data block.
    std::optional<SessionItemStatusDataVO> data;
    QString createdAt;
    QString updatedAt;
    bool closed = false;
};

} // namespace Orvex::ReviewTool::Model::VO
