#pragma once

#include "reviewtool/records/SessionItemDataVO.h"
#include "reviewtool/records/SessionItemStatusVO.h"

#include <vector>

namespace Orvex::ReviewTool::Model::VO {

/// An item of a session: one configuration to review, with its decisions.
struct SessionItemVO {
    QString _id;
    QString sid;
    QString title;
    QString description;
    SessionItemDataVO data;
    QString createdAt;
    QString updatedAt;
    /// Oldest first.
    std::vector<SessionItemStatusVO> status;
};

} // namespace Orvex::ReviewTool::Model::VO
