/*
 * Judges camera access by write permission on the video device files and wraps the answer in an
 * already settled promise.
 */
#include "platform/device/CameraPermission.h"

#include <QDir>

namespace Orvex::CameraPermission {

bool IsGranted() {
    // Any non-empty value, even "0", skips the device check.
    if (!qEnvironmentVariableIsEmpty("ORVEX_CAMERA"))
        return true;
    const QFileInfoList cameras = QDir("/dev").entryInfoList({"video*"}, QDir::System | QDir::Files);
    return cameras.isEmpty() || std::ranges::any_of(cameras, &QFileInfo::isWritable);
}

Promise<bool> Request() {
    const bool isGranted = IsGranted();
    if (!isGranted)
        qWarning("This user may not open the camera; membership of the group \"video\" usually allows it.");
    return Promise<bool>::Resolved(isGranted);
}

} // namespace Orvex::CameraPermission
