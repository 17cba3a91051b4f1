#pragma once

#include "screens/browse/range/RangeSelectExpandView.h"
#include "screens/browse/tiles/ExpandingTilesView.h"

namespace Orvex::Bikes::View::Components {

/// The range screen: picture tiles, two across and three down. Its expand view is a RangeSelectExpandView.
class RangeSelectView : public Orvex::Bikes::View::Components::ExpandingTilesView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Begins the id of a tile that unfolds.
    static constexpr char RANGE_PREFIX[] = "RANGE-";

    using RangeSelectItem = TileItem;

    void HandleButtonClick(const QString& aName) override;
    /// Moves the tile to the top and unfolds aItems beneath it. Ignored while a tile unfolds or folds.
    void ExpandRange(const QString& aID, std::vector<RangeSelectExpandView::CategorySelectItem> aItems);

protected:
    Vector2 TileSize(Vector2 aArea) const override;
};

} // namespace Orvex::Bikes::View::Components
