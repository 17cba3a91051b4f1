#pragma once

#include "platform/storage/Json.h"
#include "reviewtool/records/SessionItemDataVO.h"
#include "reviewtool/records/SessionItemStatusVO.h"
#include "reviewtool/records/SessionVO.h"
#include "reviewtool/records/UserVO.h"

// Reading and writing the service's records. Readers throw JsonError on a value of the wrong kind.
namespace Orvex::ReviewTool::Model::VO {

UserVO ReadUser(const Json& aUser);
SessionVO ReadSession(const Json& aSession);
SessionItemStatusVO ReadSessionItemStatus(const Json& aStatus);

/// An item's whole "data", camera and configuration, as the service keeps it.
Json WriteItemData(const SessionItemDataVO& aData);

/// "status", then "comment" when there is one, then "data" with its files and camera when there is a file.
Json WriteStatusBody(const SessionItemStatusVO& aStatus);

} // namespace Orvex::ReviewTool::Model::VO
