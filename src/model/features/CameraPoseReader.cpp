/*
 * Builds a camera pose from one JSON object, sending its seven numbers through a check that throws
 * when a key has no value.
 */
#include "model/features/CameraPoseReader.h"

namespace Orvex::Bikes::Model {

VO::USPCameraVO ReadCameraPose(const Json& aObject) {
    const auto number = [&](const std::string& aKey) {
        // The message names the key, such as "fov", so that the faulty entry can be found.
        if (!HasValue(aObject, aKey))
            throw std::runtime_error("A camera pose has no \"" + aKey + "\"");
        return GetFloat(aObject, aKey);
    };
    VO::USPCameraVO pose{.VariantIDs = GetStringList(aObject, "variantids"),
                         .CameraID = GetString(aObject, "camera"),
                         .Fov = number("fov"),
                         .Position = {number("xpos"), number("ypos"), number("zpos")},
                         .Rotation = {number("xrot"), number("yrot"), number("zrot")}};
    // Keeps the first of equal ids: A, B, A becomes A, B.
    pose.VariantIDs.removeDuplicates();
    return pose;
}

} // namespace Orvex::Bikes::Model
