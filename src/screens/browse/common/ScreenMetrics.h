#pragma once

#include "baselib/animation/Easing.h"
#include "baselib/ui/UICanvasScaler.h"
#include "platform/device/Screen.h"

namespace Orvex::Bikes::View::Components {

/// A size in screen pixels as canvas units. A zero stands for the screen's own width or height.
inline Vector2 CanvasSize(float aScreenWidth = 0, float aScreenHeight = 0) {
    const Vector2 pixels(aScreenWidth != 0 ? aScreenWidth : Screen::Size().x,
                         aScreenHeight != 0 ? aScreenHeight : Screen::Size().y);
    return pixels / Vosk::StageLib::UI::UICanvasScaler::GetUIScale();
}

/// The curve on which screens slide and unfold: off quickly, then settling softly.
inline float Slide(float aFrom, float aTo, float aFraction) {
    return SmoothStep(aFrom, aTo, Vosk::StageLib::Animation::Easing::quadOut(aFraction));
}

} // namespace Orvex::Bikes::View::Components
