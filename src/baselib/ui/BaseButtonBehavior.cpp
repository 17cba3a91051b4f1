/*
 * Wires a list of buttons so that a click reaches HandleButtonClick with the button's name, which
 * marks the pointer as used and then calls OnClick. If no buttons were set before the start step,
 * they are collected from the object.
 */
#include "baselib/ui/BaseButtonBehavior.h"

#include "baselib/input/InputController.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

void BaseButtonBehavior::SetButtons(const ButtonList& aButtons) {
    // Without this check, passing Buttons() back in would empty the list, as the exchange moves it
    // out before assigning.
    if (&aButtons == &_Buttons)
        return;
    for (const auto& button : std::exchange(_Buttons, aButtons))
        if (button)
            button->OnClick.Clear();
    // The name is captured here, so a button renamed later still reports its old name, while
    // getButtonByName compares the current one.
    for (const auto& button : _Buttons)
        button->OnClick.Add(this, [this, name = button->Name()] { HandleButtonClick(name); });
    UpdateButtons(true);
}

void BaseButtonBehavior::InitButtons() {
    const auto buttons = Object()->GetComponentsInChildren<Button>();
    SetButtons({buttons.begin(), buttons.end()});
}

// Skips destroyed buttons; with duplicate names the first wins.
Button* BaseButtonBehavior::getButtonByName(const QString& aName) const {
    const auto found =
        std::ranges::find_if(_Buttons, [&](Button* aButton) { return aButton && aButton->Name() == aName; });
    return found == _Buttons.end() ? nullptr : found->data();
}

void BaseButtonBehavior::SetButtonState(bool aState, const QString& aName) {
    if (Button* button = getButtonByName(aName))
        button->SetActive(aState);
}

void BaseButtonBehavior::OnStart() {
    if (_Buttons.empty())
        InitButtons();
}

void BaseButtonBehavior::HandleButtonClick(const QString& aName) {
    Input::InputController::Instance().SetMouseUsedByStageGUI();
    // A copy, since the listener may replace itself.
    if (const auto listener = OnClick)
        listener(aName);
}

} // namespace Vosk::StageLib::UI
