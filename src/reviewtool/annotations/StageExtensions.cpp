#include "reviewtool/annotations/StageExtensions.h"

#include "baselib/logging/DebugLogger.h"

#include <cmath>

namespace Orvex::ReviewTool::Utils {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

bool IsQuarterTurned(float aDegrees) {
    const int degrees = static_cast<int>(std::lround(aDegrees));
    return (degrees % 180 + 180) % 180 == 90;
}

} // namespace

Vector2 StageExtensions::SizeToParent(ImageElement& aPicture, float aPadding) {
    const QQuickItem* parent = aPicture.parentItem();
    const QSizeF picture = aPicture.PictureSize();
    if (!parent || picture.isEmpty())
        return aPicture.SizeDelta();
    const Vector2 parentSize(parent->width(), parent->height());
    const Vector2 room =
        (IsQuarterTurned(aPicture.Angle()) ? Vector2(parentSize.y, parentSize.x) : parentSize) * (1 - aPadding);
    const float aspect = static_cast<float>(picture.width() / picture.height());
    Vector2 size(aspect * room.y, room.y);
    if (size.x > room.x)
        size = {room.x, room.x / aspect};
    // The picture's own width and height, which a turned picture lays across the parent's: relative to the parent
    // they are taken from its unturned size.
    const Vector2 delta = size - parentSize;
    aPicture.SetSizeDelta(delta);
    DebugLogger::Log("Fitted a picture into {0} x {1}: {2} x {3}", parentSize.x, parentSize.y, size.x, size.y);
    return delta;
}

} // namespace Orvex::ReviewTool::Utils
