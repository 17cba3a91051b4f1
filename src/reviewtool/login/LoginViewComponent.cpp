/*
 * Reads both inputs at the moment of the click and hands their text to the login event.
 */
#include "reviewtool/login/LoginViewComponent.h"

#include "reviewtool/shell/Config.h"

namespace Orvex::ReviewTool::View::Components {

void LoginViewComponent::Awake() {
    _LoginButton->OnClick.Add(this, [this] {
        OnLoginClick(_UsernameInput->property("text").toString(), _PasswordInput->property("text").toString());
    });
    if (_VersionLabel)
        _VersionLabel->SetText(Configuration::Config::ReviewToolVersionString());
}

void LoginViewComponent::Show() {
    Object()->SetActive(true);
    // The fades overlap, with delays of 0.1, 0.2 and 0.3 for user, password and button.
    float delay = 0.1f;
    for (auto* fade : {_UserFade, _PassFade, _LoginFade}) {
        fade->FromTo(0, 1, 0.25f, {.Delay = delay});
        delay += 0.1f;
    }
}

} // namespace Orvex::ReviewTool::View::Components
