#pragma once

#include "platform/async/Promise.h"

namespace Orvex::CameraPermission {

/// A desktop grants the camera through the rights on its device files, so this is false only when there are cameras
/// and the user may open none of them. Whether there is a camera at all shows when it is started.
bool IsGranted();

/// Answers whether the camera may be used. A desktop has nobody to ask; a refusal is logged with its remedy.
Promise<bool> Request();

} // namespace Orvex::CameraPermission
