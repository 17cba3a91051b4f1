/*
 * Runs the menu panel's opening and closing: Awake wires the buttons, and Open and Close fade the
 * panel while a blocker button behind the menu's logic closes it on a click.
 */
#include "reviewtool/interface/TopMenuViewComponent.h"

#include "baselib/tweens/TweenEasing.h"
#include "reviewtool/shell/Config.h"

namespace Orvex::ReviewTool::View::Components {

void TopMenuViewComponent::Awake() {
    _HamburgerButton->OnClick.Add(this, [this] {
        OnMenuClick();
        Toggle();
    });
    // Raises the entry's event first and then closes the menu. The event is captured by reference,
    // which holds because it is a member of this component.
    const auto closing = [this](Event<>& aCallback) {
        return [this, &aCallback] {
            aCallback();
            Close();
        };
    };
    SessionListButton->OnClick.Add(this, closing(OnSessionListClick));
    LogoutButton->OnClick.Add(this, closing(OnLogoutClick));
    _ExitButton->OnClick.Add(this, closing(OnExitClick));
    _BlockerButton->OnClick.Add(this, [this] { Close(); });
    _AlphaTween = _MenuPanel->AddComponent<CanvasGroupAlphaTweenComponent>();
    // Starting from alpha 0 lets the first Open fade in.
    _MenuPanel->SetAlpha(0);
    _MenuPanel->SetActive(false);
    _BlockerButton->SetActive(false);
    if (_VersionLabel)
        _VersionLabel->SetText(Configuration::Config::ReviewToolVersionString());
}

void TopMenuViewComponent::Toggle() {
    if (_State == MenuState::OPEN)
        Close();
    else
        Open();
}

void TopMenuViewComponent::Open() {
    _State = MenuState::OPEN;
    _MenuPanel->SetActive(true);
    _BlockerButton->SetActive(true);
    _AlphaTween->To(1, 0.2f, {.Ease = Easing::Functions::QuadraticEaseOut});
}

void TopMenuViewComponent::Close() {
    // The state changes before the fade ends, so a Toggle during the fade-out opens the menu
    // again.
    _State = MenuState::CLOSED;
    _BlockerButton->SetActive(false);
    if (!_MenuPanel->IsActiveInHierarchy())
        return _MenuPanel->SetActive(false);
    // The panel stays active until the fade is over, or it would vanish at once.
    _AlphaTween->To(
        0, 0.2f, {.Ease = Easing::Functions::QuadraticEaseOut, .Callback = [this] { _MenuPanel->SetActive(false); }});
}

} // namespace Orvex::ReviewTool::View::Components
