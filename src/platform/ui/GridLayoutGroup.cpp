/*
 * Lays out visible children row by row in cells of one size. Changes only mark the grid dirty and
 * ask for a polish, so several changes share one layout pass.
 */
#include "platform/ui/GridLayoutGroup.h"

namespace Orvex {

GridLayoutGroup::GridLayoutGroup() {
    connect(this, &GridLayoutGroup::cellsChanged, this, &GridLayoutGroup::Invalidate);
    connect(this, &QQuickItem::visibleChildrenChanged, this, &GridLayoutGroup::Invalidate);
}

// The item's base still removes the children, and announces it, after this part of the object is gone.
GridLayoutGroup::~GridLayoutGroup() {
    disconnect(this, &QQuickItem::visibleChildrenChanged, this, &GridLayoutGroup::Invalidate);
}

void GridLayoutGroup::SetCellSize(Vector2 aSize) {
    setProperty("cellSize", QSizeF(aSize.x, aSize.y));
}

void GridLayoutGroup::SetColumns(int aColumns) {
    setProperty("columns", aColumns);
}

void GridLayoutGroup::itemChange(ItemChange aChange, const ItemChangeData& aData) {
    Element::itemChange(aChange, aData);
    if (aChange == ItemChildAddedChange || aChange == ItemChildRemovedChange || aChange == ItemVisibleHasChanged)
        Invalidate();
}

void GridLayoutGroup::updatePolish() {
    // Visibility is tested first, so a hidden grid stays dirty until it is shown.
    if (!isVisible() || !std::exchange(_IsDirty, false))
        return;
    // At least one column, as the divisions below need it.
    const int columns = std::max(1, _Columns);
    const QSizeF step = _CellSize + _Spacing;
    int count = 0;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible())
            continue;
        child->setSize(_CellSize);
        // With 3 columns, the child at count 4 goes to row 1, column 1.
        const int row = count / columns;
        child->setPosition({count % columns * step.width(), row * step.height()});
        ++count;
    }
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    // The last cell has no gap after it. An empty grid keeps its width but has height 0.
    setImplicitSize(columns * step.width() - _Spacing.width(), std::max(0.0, rows * step.height() - _Spacing.height()));
}

void GridLayoutGroup::Invalidate() {
    _IsDirty = true;
    polish();
}

} // namespace Orvex
