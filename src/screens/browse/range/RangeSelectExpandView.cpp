/*
 * Hands MenuItems and FillSubTile to PopulateWith, so that a sub-tile shows the icon and caption
 * of its category.
 */
#include "screens/browse/range/RangeSelectExpandView.h"

#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

namespace {

void FillSubTile(const SceneObject& aTile, const RangeSelectExpandView::CategorySelectItem& aItem) {
    aTile.Find<ImageElement>("Icon")->SetPicture(aItem.Icon);
    // The label "Road" with a count of 12 reads "ROAD (12)".
    aTile.Find<TextElement>("Text")->SetText(aItem.Label.toUpper() + " (" + QString::number(aItem.Count) + ')');
}

} // namespace

void RangeSelectExpandView::Populate() {
    PopulateWith(MenuItems, FillSubTile);
}

} // namespace Orvex::Bikes::View::Components
