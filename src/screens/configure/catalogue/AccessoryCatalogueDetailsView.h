#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "screens/configure/catalogue/AccessoryItem.h"
#include "screens/configure/catalogue/SlidingPanel.h"

namespace Orvex::Bikes::View::Components {

/// One accessory of the catalogue at full size, sliding in over the cards, with the way to a dealer.
class AccessoryCatalogueDetailsView : public Orvex::Bikes::View::Components::SlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* price MEMBER Price)
    Q_PROPERTY(Orvex::TextElement* partNumber MEMBER PartNumber)
    Q_PROPERTY(Orvex::TextElement* title MEMBER Title)
    Q_PROPERTY(Orvex::TextElement* description MEMBER Description)
    Q_PROPERTY(Orvex::ImageElement* thumb MEMBER Thumb)
    Q_PROPERTY(Orvex::Element* priceContainer MEMBER PriceContainer)
    Q_PROPERTY(Orvex::Button* findDealerButton MEMBER FindDealerButton)
    Q_PROPERTY(Orvex::TextElement* findDealerButtonLabel MEMBER FindDealerButtonLabel)
    Q_PROPERTY(Orvex::Button* disclaimerButton MEMBER DisclaimerButton)

public:
    TextElement* Price = nullptr;
    TextElement* PartNumber = nullptr;
    TextElement* Title = nullptr;
    TextElement* Description = nullptr;
    ImageElement* Thumb = nullptr;
    Element* PriceContainer = nullptr;
    Button* FindDealerButton = nullptr;
    TextElement* FindDealerButtonLabel = nullptr;
    Button* DisclaimerButton = nullptr;

    /// Shows the card's texts and its picture as it is now.
    void Populate(const AccessoryItem& aItem);
    void Dispose();
};

} // namespace Orvex::Bikes::View::Components
