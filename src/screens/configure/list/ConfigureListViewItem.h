#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"
#include "screens/configure/panel/ConfigureItem.h"

namespace Orvex::Bikes::View::Components {

/// One row of an accessory list. It sits on a button, a tap on which opens and closes the row's details.
class ConfigureListViewItem : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* label MEMBER _Label)
    Q_PROPERTY(Orvex::TextElement* description MEMBER _Description)
    Q_PROPERTY(Orvex::TextElement* price MEMBER _Price)
    Q_PROPERTY(Orvex::TextElement* partNumberLabel MEMBER _PartNumberLabel)
    Q_PROPERTY(Orvex::TextElement* partNumberValue MEMBER _PartNumberValue)
    Q_PROPERTY(Orvex::Element* partNumber MEMBER _PartNumber)
    Q_PROPERTY(Orvex::Button* addButton MEMBER _AddButton)
    Q_PROPERTY(Orvex::ImageElement* plusIcon MEMBER _PlusIcon)
    Q_PROPERTY(Orvex::Button* detailsContainer MEMBER _DetailsContainer)
    Q_PROPERTY(Orvex::Button* titleDisclaimer MEMBER _TitleDisclaimer)
    Q_PROPERTY(Orvex::Button* detailsDisclaimer MEMBER _DetailsDisclaimer)
    Q_PROPERTY(float collapsedSize READ CollapsedSize CONSTANT)

public:
    Event<> OnDisclaimerClick;
    Event<bool /*aIsExpanded*/, const QString& /*aID*/> OnHandleExpandState;
    Event<const QString& /*aID*/, bool /*aAdd*/> OnHandleAddToCart;
    Event<const QString& /*aID*/> OnDescriptionClick;

    const QString& ID() const { return _Data.ID; }
    Button* Row() const { return GetComponent<Button>(); }
    static float CollapsedSize() { return 90; }

    /// Once, on a new row. It leaves the row transparent, for the list to fade in.
    void Populate(const ConfigureItem& aData);
    void IsLastItem(bool aIsLast);
    void SetOption(bool aIsOption, bool aForce);

    /// Without effect while the row is opening or closing.
    void SetExpanded(bool aExpanded);
    void ToggleExpand();

private:
    Task RotateIcon(bool aExpand);
    Task ExpandItem(bool aExpand);
    Task FadeDetails(bool aExpand);

    TextElement* _Label = nullptr;
    TextElement* _Description = nullptr;
    TextElement* _Price = nullptr;
    TextElement* _PartNumberLabel = nullptr;
    TextElement* _PartNumberValue = nullptr;
    Element* _PartNumber = nullptr;
    Button* _AddButton = nullptr;
    ImageElement* _PlusIcon = nullptr;
    Button* _DetailsContainer = nullptr;
    Button* _TitleDisclaimer = nullptr;
    Button* _DetailsDisclaimer = nullptr;

    ConfigureItem _Data;
    float _DescriptionHeight = 0;
    bool _IsExpanded = false;
    bool _IsAnimating = false;
    bool _IsOption = false;
};

} // namespace Orvex::Bikes::View::Components
