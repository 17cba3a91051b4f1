/*
 * Turns on continuous autofocus when the tracker beside it starts and whenever it resumes; without
 * a tracker it does nothing.
 */
#include "showroom/ar/AutoFocusSettings.h"

#include "baselib/logging/DebugLogger.h"
#include "platform/tracking/Tracker.h"

namespace Orvex::Bikes::View::Components {

void AutoFocusSettings::Awake() {
    auto* tracker = GetComponent<Tracker>();
    if (!tracker)
        return;
    const auto focus = [tracker] {
        Vosk::StageLib::Utilities::Logging::DebugLogger::Log("The focus of the device camera is set to 'Auto'");
        tracker->SetContinuousAutoFocus();
    };
    tracker->Started.Add(this, focus);
    tracker->Paused.Add(this, [focus](bool aIsPaused) {
        // The event reports both directions, and false means that the tracker runs again.
        if (!aIsPaused)
            focus();
    });
}

} // namespace Orvex::Bikes::View::Components
