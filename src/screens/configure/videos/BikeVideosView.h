#pragma once

#include "screens/browse/tiles/ExpandingTilesView.h"
#include "screens/configure/videos/BikeVideosExpandView.h"

namespace Orvex::Bikes::View::Components {

/// The video categories, one full-width tile below the other, sharing the height of the screen. A category unfolds
/// into its videos; tapping it again folds it.
class BikeVideosView : public Orvex::Bikes::View::Components::ExpandingTilesView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Begins the id of a category's tile.
    static constexpr char CATEGORY_PREFIX[] = "CAT-";
    /// Below this a tile would be too low to show its picture, and the list scrolls instead.
    static constexpr float MIN_TILE_HEIGHT = 200;
    static constexpr float SCROLLING_TILE_HEIGHT = 300;

    using BikeVideoItem = TileItem;

    void HandleButtonClick(const QString& aName) override;
    /// Moves the tile to the top and unfolds aItems beneath it. Ignored while a tile unfolds or folds.
    void ExpandRange(const QString& aID, std::vector<BikeVideosExpandView::BikeVideoItem> aItems);

protected:
    Vector2 TileSize(Vector2 aArea) const override;
    void MarkExpanded(const SceneObject& aTile) const override;
};

} // namespace Orvex::Bikes::View::Components
