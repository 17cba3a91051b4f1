#pragma once

#include "platform/scene/Behaviour.h"

namespace Vosk::StageLib::UI {

/// Shows and hides by switching its object on and off.
class BaseView : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsVisible() const { return Object()->IsActive(); }

    /// The views on this object and on its active descendants.
    std::vector<BaseView*> Children() const;

    /// Shows at once, whatever the delay, and cancels a pending hide.
    virtual void Show(float aDelay);
    virtual void Hide(float aDelay);

protected:
    /// Toggles the object: it ends a show as well as a hide.
    virtual void OnHideComplete();

private:
    Orvex::Task HideAfter(float aDelay);
};

} // namespace Vosk::StageLib::UI
