#pragma once

#include "screens/configure/common/ChoiceLabels.h"

namespace Orvex::Bikes::View::Components {

/// One button of the variant strip.
class BikeSelectorViewItem : public Orvex::Bikes::View::Components::ChoiceLabels {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* price MEMBER _Price)
    Q_PROPERTY(Orvex::Element* bottomLine MEMBER _BottomLine)

public:
    Element* BottomLine() const { return _BottomLine; }

    void Populate(const QString& aLabel, const QString& aPrice) {
        SetLabel(aLabel);
        _Price->SetActive(!aPrice.isEmpty());
        _Price->SetText(aPrice);
    }

    void SetSelectState(bool aIsSelected) {
        SetSelected(aIsSelected);
        _Price->SetColor(ShownLabel()->Color());
    }

private:
    TextElement* _Price = nullptr;
    Element* _BottomLine = nullptr;
};

} // namespace Orvex::Bikes::View::Components
