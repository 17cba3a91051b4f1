/*
 * Copies one accessory's texts and picture into the details panel.
 */
#include "screens/configure/catalogue/AccessoryCatalogueDetailsView.h"

#include "screens/configure/common/AccessoryTexts.h"

namespace Orvex::Bikes::View::Components {

void AccessoryCatalogueDetailsView::Populate(const AccessoryItem& aItem) {
    Title->SetText(aItem.Label);
    PartNumber->SetText(aItem.PartNumber);
    Description->SetText(aItem.Description);
    // Taken from the card's image element, so it shows what that element holds at this moment;
    // without one, an empty picture replaces the previous entry's.
    Thumb->SetPicture(aItem.Image ? aItem.Image->Picture() : QImage());
    // An empty price hides the whole container, not only its text.
    PriceContainer->SetActive(!aItem.Price.isEmpty());
    Price->SetText(aItem.Price);
    DisclaimerButton->SetActive(aItem.IsCustomisedPart);
    if (auto* label = DisclaimerButton->GetComponentInChildren<TextElement>())
        label->SetText(AccessoryTexts::CustomisedPartLabel());
}

void AccessoryCatalogueDetailsView::Dispose() {
    _IsVisible = false;
    Object()->SetActive(false);
}

} // namespace Orvex::Bikes::View::Components
