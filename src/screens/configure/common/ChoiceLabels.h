#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// The base of a button that is one of several choices. Its caption has a normal and a selected look, and exactly one
/// of the two is active.
class ChoiceLabels : public Orvex::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Orvex::TextElement* label MEMBER _Label)
    Q_PROPERTY(Orvex::TextElement* labelSelected MEMBER _LabelSelected)

public:
    Button* TheButton() const { return GetComponent<Button>(); }

    void SetLabel(const QString& aLabel) {
        for (TextElement* label : {_Label, _LabelSelected})
            label->SetText(aLabel.isEmpty() ? "NA" : aLabel.toUpper());
    }

    void SetSelected(bool aIsSelected) {
        _Label->SetActive(!aIsSelected);
        _LabelSelected->SetActive(aIsSelected);
        TheButton()->SetSelected(aIsSelected);
    }

protected:
    TextElement* ShownLabel() const { return _Label->IsActive() ? _Label : _LabelSelected; }

private:
    TextElement* _Label = nullptr;
    TextElement* _LabelSelected = nullptr;
};

} // namespace Orvex::Bikes::View::Components
