#pragma once

#include "platform/ui/Element.h"

namespace Orvex {

/// Gives each visible child the cell size and places the children in rows, from the top left. Its implicit size is
/// that of all its cells, so it can be the content of a scroll view.
class GridLayoutGroup : public Orvex::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF cellSize MEMBER _CellSize NOTIFY cellsChanged)
    Q_PROPERTY(QSizeF spacing MEMBER _Spacing NOTIFY cellsChanged)
    Q_PROPERTY(int columns MEMBER _Columns NOTIFY cellsChanged)

public:
    GridLayoutGroup();
    ~GridLayoutGroup() override;

    Vector2 CellSize() const { return {_CellSize.width(), _CellSize.height()}; }
    void SetCellSize(Vector2 aSize);
    int Columns() const { return _Columns; }
    void SetColumns(int aColumns);

Q_SIGNALS:
    void cellsChanged();

protected:
    void itemChange(ItemChange aChange, const ItemChangeData& aData) override;
    void updatePolish() override;

private:
    void Invalidate();

    QSizeF _CellSize{100, 100};
    QSizeF _Spacing{0, 0};
    int _Columns = 1;
    bool _IsDirty = false;
};

} // namespace Orvex
