#pragma once

#include "baselib/ui/FadeButton.h"
#include "model/base/BaseMediator.h"
#include "model/state/ApplicationState.h"

namespace Orvex::Bikes::View::Mediators {

/// Binds a button that fades in and out with the application's state. Without a button it warns and stays idle.
class ARButtonMediator : public BaseMediator {
public:
    ARButtonMediator(QString aName, Vosk::StageLib::UI::FadeButton* aButton,
                     QString aMissingWarning = "No button assigned.");

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    /// In AR only, unless overridden.
    virtual bool IsShownIn(Model::Enums::ApplicationState aState) const;
    virtual void HandleClick() = 0;

    QPointer<Vosk::StageLib::UI::FadeButton> _Button;

private:
    void ApplyState(bool aDoAnimate);

    QString _MissingWarning;
};

} // namespace Orvex::Bikes::View::Mediators
