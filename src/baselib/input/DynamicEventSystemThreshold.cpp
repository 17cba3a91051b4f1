/*
 * Sets the drag distance once at the start, from the threshold that TouchDragThresholdUtil gives.
 * The style hints belong to the whole application, so the change is not limited to the scene that
 * holds this component.
 */
#include "baselib/input/DynamicEventSystemThreshold.h"

#include "baselib/input/TouchDragThresholdUtil.h"
#include "baselib/logging/DebugLogger.h"

namespace Vosk::StageLib::Input {

using Utilities::Logging::DebugLogger;

void DynamicEventSystemThreshold::Start() {
    // The scene can set the property to null; the distance then stays as it was.
    if (!_EventSystem) {
        qWarning(
            "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
        return;
    }
    const int threshold = Orvex::RoundToInt(TouchDragThresholdUtil::GetPixelThreshold());
    DebugLogger::Log("Screen DPI: {0}", Orvex::Screen::Dpi());
    DebugLogger::Log("Setting threshold to: {0}", threshold);
    _EventSystem->setStartDragDistance(threshold);
}

} // namespace Vosk::StageLib::Input
