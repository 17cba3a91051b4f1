#include "screens/configure/videos/BikeVideosView.h"

namespace Orvex::Bikes::View::Components {

void BikeVideosView::HandleButtonClick(const QString& aName) {
    if (aName.startsWith(CATEGORY_PREFIX) && _ExpandView->Tile)
        _ExpandView->HandleButtonClick(TileExpandView::COLLAPSE);
    else
        ExpandingTilesView::HandleButtonClick(aName);
}

void BikeVideosView::ExpandRange(const QString& aID, std::vector<BikeVideosExpandView::BikeVideoItem> aItems) {
    if (Expand(aID))
        dynamic_cast<BikeVideosExpandView&>(*_ExpandView).MenuItems = std::move(aItems);
}

Vector2 BikeVideosView::TileSize(Vector2 aArea) const {
    if (MenuItems.empty())
        return {aArea.x, SCROLLING_TILE_HEIGHT};
    // Rounded half to even, as the current rounding mode does.
    const float height = std::nearbyint(aArea.y / float(MenuItems.size()));
    return {aArea.x, height > MIN_TILE_HEIGHT ? height : SCROLLING_TILE_HEIGHT};
}

void BikeVideosView::MarkExpanded(const SceneObject& aTile) const {
    aTile.Find("Icon-plus")->SetActive(false);
    aTile.Find("Icon-minus")->SetActive(true);
}

} // namespace Orvex::Bikes::View::Components
