#pragma once

#include "reviewtool/login/LoginViewComponent.h"
#include "reviewtool/shell/BaseMediator.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Sends what the login form holds when its button is pressed.
class LoginMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "LoginMediator";

    explicit LoginMediator(Components::LoginViewComponent* aView) : BaseMediator(NAME, aView), _View(aView) {}

    void OnRegister() override;

private:
    void HandleLoginClick(const QString& aEmail, const QString& aPassword);

    QPointer<Components::LoginViewComponent> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
