#pragma once

#include "platform/ui/ImageElement.h"

namespace Orvex::ReviewTool::Utils {

/// Helpers for pictures shown in the interface.
class StageExtensions {
public:
    StageExtensions() = delete;

    /// Gives a picture whose anchors are stretched over its parent the largest size of its own aspect that fits the
    /// parent less aPadding (a fraction of its width and height), centred; a picture turned by a quarter fits the
    /// parent turned. Answers the size relative to the parent, which stays as it was while the picture has no parent
    /// or nothing to show.
    static Vector2 SizeToParent(ImageElement& aPicture, float aPadding);
};

} // namespace Orvex::ReviewTool::Utils
