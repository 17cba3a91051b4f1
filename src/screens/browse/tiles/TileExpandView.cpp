/*
 * Empties and shows the panel of one unfolded tile, and turns a click on that tile into COLLAPSE.
 */
#include "screens/browse/tiles/TileExpandView.h"

namespace Orvex::Bikes::View::Components {

void TileExpandView::Dispose() {
    // Drops a pending picture load, whose callback would otherwise fill and show the folded panel
    // again.
    _Loading.RenewLifetime();
    Object()->SetActive(false);
    if (Element* tile = std::exchange(Tile, nullptr))
        tile->Destroy();
    Grid->Dispose();
}

void TileExpandView::Show(float aDuration, float aStartDelay) {
    BaseButtonBehavior::Show(aDuration, aStartDelay);
    Grid->Show(aDuration, aStartDelay);
    InitButtons();
}

void TileExpandView::HandleButtonClick(const QString& aName) {
    BaseButtonBehavior::HandleButtonClick(Tile && aName == Tile->Name() ? COLLAPSE : aName);
}

void TileExpandView::ShowSubTiles(std::vector<GridViewItem*> aSubTiles) {
    Grid->AutoResizeGrid = true;
    Grid->Populate(std::move(aSubTiles));
    Show(0.3f, 0);
}

} // namespace Orvex::Bikes::View::Components
