#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "platform/ui/Button.h"

namespace Vosk::StageLib::UI {

/// A fading view with named buttons, whose clicks it reports by name.
class BaseButtonBehavior : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT

public:
    using ButtonList = std::vector<QPointer<Orvex::Button>>;

    /// The one listener, given the name of the clicked button.
    std::function<void(const QString&)> OnClick;

    const ButtonList& Buttons() const { return _Buttons; }

    /// The buttons set before lose all their click listeners.
    void SetButtons(const ButtonList& aButtons);

    /// Takes every button at and below the object, inactive ones included.
    virtual void InitButtons();

    virtual Orvex::Button* getButtonByName(const QString& aName) const;
    virtual void SetButtonState(bool aState, const QString& aName);

protected:
    void OnStart() override;
    virtual void UpdateButtons(bool /*aImmediate*/) {}
    virtual void HandleButtonClick(const QString& aName);

    ButtonList _Buttons;
};

} // namespace Vosk::StageLib::UI
