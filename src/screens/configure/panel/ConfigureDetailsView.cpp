/*
 * Fills the details scene from one accessory and passes the button's taps to HandleAddToCart.
 * UpdateData keeps a copy of the item, and its IsOption decides whether the next tap adds or
 * removes.
 */
#include "screens/configure/panel/ConfigureDetailsView.h"

#include "platform/ui/ImageElement.h"
#include "screens/configure/common/AccessoryTexts.h"
#include "screens/configure/common/DrawLine.h"

namespace Orvex::Bikes::View::Components {

void ConfigureDetailsView::Start() {
    _AddButton->OnClick.Add(this, &ConfigureDetailsView::HandleAddButtonClick);
}

void ConfigureDetailsView::Show(float aDuration, float aDelay) {
    ConfigureSceneView::Show(aDuration, aDelay);
    StartTask("DrawLine", DrawLine(_Line, 0.5f));
}

void ConfigureDetailsView::UpdateData(const ConfigureItem& aItem) {
    _Item = aItem;
    _DescriptionText->SetText(aItem.Description);
    _TitleText->SetText(aItem.Title);
    _PriceText->SetText(aItem.Price);

    // The button needs two images below it, in the order that the header gives. For a fitted item,
    // with IsOption true, image 0 is active and image 1 is not.
    const auto looks = _AddButton->GetComponentsInChildren<ImageElement>();
    looks.at(0)->SetActive(aItem.IsOption);
    looks.at(1)->SetActive(!aItem.IsOption);
    _AddButton->SetSelected(aItem.IsOption);
    _AddButton->GetComponentInChildren<TextElement>()->SetText(AccessoryTexts::Action(aItem.IsOption));
}

void ConfigureDetailsView::HandleAddButtonClick() {
    // A copy of the id, since the change comes back here as new data.
    if (_Item)
        HandleAddToCart(QString(_Item->ID), !_Item->IsOption);
}

} // namespace Orvex::Bikes::View::Components
