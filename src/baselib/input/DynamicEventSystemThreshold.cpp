#include "baselib/input/DynamicEventSystemThreshold.h"

#include "baselib/input/TouchDragThresholdUtil.h"

namespace Vosk::StageLib::Input {

void DynamicEventSystemThreshold::Start() {
    if (!_EventSystem) {
        qWarning(
            "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
        return;
    }
    const int threshold = Orvex::RoundToInt(TouchDragThresholdUtil::GetPixelThreshold());
    // To the engine log, whatever the logger's switches say.
    qInfo().noquote() << "Screen DPI:" << Orvex::Screen::Dpi();
    qInfo().noquote() << "Setting threshold to:" << threshold;
    _EventSystem->setStartDragDistance(threshold);
}

} // namespace Vosk::StageLib::Input
