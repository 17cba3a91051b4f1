#pragma once

#include "platform/device/Screen.h"
#include "platform/math/Math.h"

namespace Vosk::StageLib::Input::TouchDragThresholdUtil {

/// How many pixels a press must move to become a drag: 5 at 96 dots per inch, more on denser screens.
inline float GetPixelThreshold(float aDpi = Orvex::Screen::Dpi()) {
    constexpr double REFERENCE_DPI = 96;
    constexpr double REFERENCE_PIXEL_DRAG = 5;
    const double dpi = aDpi > REFERENCE_DPI ? aDpi : REFERENCE_DPI;
    return float(Orvex::RoundToInt(dpi * REFERENCE_PIXEL_DRAG / REFERENCE_DPI));
}

} // namespace Vosk::StageLib::Input::TouchDragThresholdUtil
