/*
 * Declares a menu whose elements the scene assigns as properties and whose clicks leave as events,
 * so the view needs no knowledge of what an entry does. Show and Hide switch the whole object,
 * while Open and Close affect only the panel and its blocker. Awake must run before Open or Close,
 * because it creates the tween both use.
 */
#pragma once

#include "baselib/tweens/CanvasGroupAlphaTweenComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "reviewtool/shell/IViewComponent.h"

namespace Orvex::ReviewTool::View::Components {

/// The hamburger menu with the session list, log-out and exit.
class TopMenuViewComponent : public Orvex::Behaviour, public Orvex::ReviewTool::View::Components::IViewComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Button* blockerButton MEMBER _BlockerButton)
    Q_PROPERTY(Orvex::Button* hamburgerButton MEMBER _HamburgerButton)
    Q_PROPERTY(Orvex::Element* menuPanel MEMBER _MenuPanel)
    Q_PROPERTY(Orvex::Button* sessionListButton MEMBER SessionListButton)
    Q_PROPERTY(Orvex::Button* logoutButton MEMBER LogoutButton)
    Q_PROPERTY(Orvex::Button* exitButton MEMBER _ExitButton)
    Q_PROPERTY(Orvex::TextElement* userNameLabel MEMBER UserNameLabel)
    Q_PROPERTY(Orvex::TextElement* versionLabel MEMBER _VersionLabel)

public:
    // Tells what was last asked for, not what is visible: CLOSED is set while the panel is still
    // fading out.
    enum class MenuState { OPEN, CLOSED };

    // Raised before the menu toggles, so a listener calling State still gets the old value.
    Event<> OnMenuClick;
    Event<> OnSessionListClick;
    Event<> OnLogoutClick;
    Event<> OnExitClick;

    // Awake uses the buttons and the panel unchecked, so the scene must assign them; only the
    // version label may be left out.
    Button* SessionListButton = nullptr;
    Button* LogoutButton = nullptr;
    TextElement* UserNameLabel = nullptr;

    MenuState State() const { return _State; }
    void Toggle();
    void Open();
    void Close();
    void Show() override { Object()->SetActive(true); }
    void Hide() override { Object()->SetActive(false); }

protected:
    void Awake() override;

private:
    Button* _BlockerButton = nullptr;
    Button* _HamburgerButton = nullptr;
    Element* _MenuPanel = nullptr;
    Button* _ExitButton = nullptr;
    TextElement* _VersionLabel = nullptr;
    CanvasGroupAlphaTweenComponent* _AlphaTween = nullptr;
    MenuState _State = MenuState::CLOSED;
};

} // namespace Orvex::ReviewTool::View::Components
