/*
 * Listens for touches while enabled and, when one begins on the element with BlockGestures set,
 * marks the pointer as used. Update repeats the mark until no finger is left.
 */
#include "baselib/ui/hitareas/HitArea.h"

#include "baselib/input/InputController.h"
#include "platform/ui/Element.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

using Input::InputController;

namespace {

constexpr int TOUCH_PRIORITY = 100;

} // namespace

void HitArea::Awake() {
    if (auto* element = GetComponent<Element>())
        element->SetBlocksInput(true);
}

void HitArea::OnEnable() {
    InputController::Instance().BeginTouch.Add(&_Listening, std::bind_front(&HitArea::HandleBeginTouch, this),
                                               TOUCH_PRIORITY);
}

void HitArea::Update() {
    // Counts all fingers, so the block outlasts the touch that began it if another finger is still
    // down.
    _IsBlockingGestures = _IsBlockingGestures && InputController::Instance().FingerCount() > 0;
    if (_IsBlockingGestures)
        InputController::Instance().SetMouseUsedByStageGUI();
}

void HitArea::OnDisable() {
    // Renewing the lifetime ends the subscription made in OnEnable, so enabling again does not
    // listen twice.
    _Listening.RenewLifetime();
    _IsBlockingGestures = false;
}

void HitArea::HandleBeginTouch(Input::MonoTouchEventArgs& aTouch) {
    const auto* element = GetComponent<Element>();
    if (!BlockGestures || !element || !element->ContainsScreenPoint(aTouch.Position))
        return;
    InputController::Instance().SetMouseUsedByStageGUI();
    _IsBlockingGestures = true;
}

} // namespace Vosk::StageLib::UI
