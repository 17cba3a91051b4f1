#pragma once

#include "baselib/tweens/CanvasGroupAlphaTweenComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "reviewtool/shell/IViewComponent.h"

namespace Orvex::ReviewTool::View::Components {

/// The sign-in form. The inputs are Qt Quick text inputs; the password one hides what is typed.
class LoginViewComponent : public Orvex::Behaviour, public IViewComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* usernameInput MEMBER _UsernameInput)
    Q_PROPERTY(QQuickItem* passwordInput MEMBER _PasswordInput)
    Q_PROPERTY(Orvex::Button* loginButton MEMBER _LoginButton)
    Q_PROPERTY(Orvex::TextElement* versionLabel MEMBER _VersionLabel)
    Q_PROPERTY(Orvex::ReviewTool::View::Components::CanvasGroupAlphaTweenComponent* userFade MEMBER _UserFade)
    Q_PROPERTY(Orvex::ReviewTool::View::Components::CanvasGroupAlphaTweenComponent* passFade MEMBER _PassFade)
    Q_PROPERTY(Orvex::ReviewTool::View::Components::CanvasGroupAlphaTweenComponent* loginFade MEMBER _LoginFade)

public:
    /// The e-mail and the password.
    Event<const QString&, const QString&> OnLoginClick;

    void Show() override;
    void Hide() override { Object()->SetActive(false); }
    /// The password is not kept on screen once it has been sent.
    void ClearPassword() { _PasswordInput->setProperty("text", QString()); }

protected:
    void Awake() override;

private:
    QQuickItem* _UsernameInput = nullptr;
    QQuickItem* _PasswordInput = nullptr;
    Button* _LoginButton = nullptr;
    TextElement* _VersionLabel = nullptr;
    CanvasGroupAlphaTweenComponent* _UserFade = nullptr;
    CanvasGroupAlphaTweenComponent* _PassFade = nullptr;
    CanvasGroupAlphaTweenComponent* _LoginFade = nullptr;
};

} // namespace Orvex::ReviewTool::View::Components
