/*
 * Adds folding by a range tile and a fixed tile layout to the expanding tiles view.
 */
#include "screens/browse/range/RangeSelectView.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr Vector2 TILES_PER_SCREEN(2, 3);
constexpr Vector2 TILE_MARGIN(30, 20);

} // namespace

// While a tile is unfolded, a click on any range tile folds it instead of unfolding another.
void RangeSelectView::HandleButtonClick(const QString& aName) {
    if (aName.startsWith(RANGE_PREFIX) && _ExpandView->Tile)
        _ExpandView->HandleButtonClick(TileExpandView::COLLAPSE);
    else
        ExpandingTilesView::HandleButtonClick(aName);
}

void RangeSelectView::ExpandRange(const QString& aID, std::vector<RangeSelectExpandView::CategorySelectItem> aItems) {
    if (Expand(aID))
        dynamic_cast<RangeSelectExpandView&>(*_ExpandView).MenuItems = std::move(aItems);
}

// An area of 660 by 960 gives tiles of 300 by 300: 660 / 2 - 30 and 960 / 3 - 20.
Vector2 RangeSelectView::TileSize(Vector2 aArea) const {
    return aArea / TILES_PER_SCREEN - TILE_MARGIN;
}

} // namespace Orvex::Bikes::View::Components
