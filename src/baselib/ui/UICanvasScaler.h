#pragma once

namespace Vosk::StageLib::UI::UICanvasScaler {

/// Screen pixels per canvas unit; 1 while the scene has no standard canvas scaler.
float GetUIScale();

} // namespace Vosk::StageLib::UI::UICanvasScaler
