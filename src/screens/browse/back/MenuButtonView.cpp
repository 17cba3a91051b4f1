/*
 * Wires the platform button on the first show that finds one and passes its clicks on through
 * OnClick.
 */
#include "screens/browse/back/MenuButtonView.h"

#include "baselib/input/InputController.h"
#include "platform/ui/Button.h"

namespace Orvex::Bikes::View::Components {

void MenuButtonView::Show(float aDuration, float aStartDelay) {
    BaseFadeTransitionBehavior::Show(aDuration, aStartDelay);
    auto* button = GetComponent<Button>();
    // The button is tested first, so a show without one leaves _IsWired false and a later show
    // tries again.
    if (!button || std::exchange(_IsWired, true))
        return;
    button->OnClick.Clear();
    button->OnClick.Add(this, &MenuButtonView::HandleButtonClick);
}

void MenuButtonView::HandleButtonClick() {
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    if (OnClick)
        OnClick("MenuButton");
}

} // namespace Orvex::Bikes::View::Components
