#include "screens/configure/videos/BikeVideosExpandView.h"

#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

namespace {

void FillVideoTile(const SceneObject& aTile, const BikeVideosExpandView::BikeVideoItem& aItem) {
    auto* icon = aTile.Find<ImageElement>("Icon");
    icon->SetPicture(aItem.Icon);
    icon->Find("Duration")->Find<TextElement>("Text")->SetText(aItem.Duration);
    aTile.Find<TextElement>("Text")->SetText(aItem.Label.toUpper());
}

} // namespace

void BikeVideosExpandView::Populate() {
    PopulateWith(MenuItems, FillVideoTile);
}

} // namespace Orvex::Bikes::View::Components
