#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "platform/ui/ScrollView.h"
#include "screens/configure/catalogue/filters/FilterOptionItem.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components {

/// The chips of the active filters, in rows that wrap. Beyond a height of 200 the rows scroll.
///
/// The chip template is anchored at the top left of the content; it has a text and a child "Border" with a button.
class AccessoryCatalogueFilterOptionsView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* optionTemplate MEMBER OptionTemplate)
    Q_PROPERTY(Orvex::ScrollView* scrollRect MEMBER ScrollRect)
    Q_PROPERTY(Orvex::Element* content MEMBER Content)

public:
    /// A chip was tapped.
    Event<const FilterOptionItem&> OnClick;

    QQmlComponent* OptionTemplate = nullptr;
    ScrollView* ScrollRect = nullptr;
    Element* Content = nullptr;

    /// Makes the chips anew, in the given order.
    void Populate(const std::vector<FilterOptionItem>& aOptions);
    void Dispose();

    /// Where what follows the chips goes, relative to where it stands below a single row: 0, or below.
    float OffsetHeight() const { return _OffsetHeight; }

    const std::vector<Element*>& Options() const { return _Options; }

private:
    void HandleButtonClick(const FilterOptionItem& aOption);

    float _OffsetHeight = 0;
    std::vector<Element*> _Options;
};

} // namespace Orvex::Bikes::View::Components
