/*
 * Keeps the scaler it found for all later calls, and searches the scene again once that one is
 * gone or its object is destroyed.
 */
#include "baselib/ui/UICanvasScaler.h"

#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

float UICanvasScaler::GetUIScale() {
    static QPointer<CanvasScaler> canvasScaler;
    if (!canvasScaler || canvasScaler->Object()->IsDestroyed())
        canvasScaler = Scene::FindOfType<CanvasScaler>();
    return canvasScaler ? canvasScaler->ScaleFactor() : 1;
}

} // namespace Vosk::StageLib::UI
