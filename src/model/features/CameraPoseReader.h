#pragma once

#include "model/records/features/USPCameraVO.h"
#include "platform/storage/Json.h"

namespace Orvex::Bikes::Model {

/// Reads the camera, variants and pose that the entries of both feature documents have. Throws when one of the seven
/// numbers is missing or a value is of the wrong kind.
VO::USPCameraVO ReadCameraPose(const Json& aObject);

} // namespace Orvex::Bikes::Model
