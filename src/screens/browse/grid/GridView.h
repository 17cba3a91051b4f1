#pragma once

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "screens/browse/grid/GridViewItem.h"
#include "screens/browse/navigator/NavigatorViewItem.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components {

/// A grid of cards that takes its columns from the screen's width and fades its cards in and out one after another.
/// Make the cards with CreateItem, fill them, and hand them to Populate; from then on they belong to the grid.
class GridView : public Orvex::Bikes::View::Components::NavigatorViewItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::GridLayoutGroup* gridGroup MEMBER GridGroup)
    Q_PROPERTY(QQmlComponent* gridViewItem MEMBER ItemTemplate)
    Q_PROPERTY(Orvex::ScrollView* scrollRect MEMBER ScrollRect)
    Q_PROPERTY(bool autoResizeGrid MEMBER AutoResizeGrid)

public:
    GridLayoutGroup* GridGroup = nullptr;

    /// Its root carries a GridViewItem.
    QQmlComponent* ItemTemplate = nullptr;

    /// Optional.
    ScrollView* ScrollRect = nullptr;

    /// Off for screens that size the cells themselves.
    bool AutoResizeGrid = true;

    /// A hidden card of that name under the grid, from aTemplate or else from the grid's own.
    GridViewItem* CreateItem(const QString& aName, QQmlComponent* aTemplate = nullptr) const;

    /// Replaces the cards.
    void Populate(std::vector<GridViewItem*> aItems);
    void Dispose() override;

    void Show(float aFadeIn, float aDelay) override;

    /// The last card goes first. The grid's own hide completes when every card's has.
    void Hide(float aFadeOut, float aDelay) override;

    /// The first card goes first, and the others follow more closely.
    void HideFast(float aFadeOut, float aDelay);

    /// Sizes the cells for the screen as it is now.
    void UpdateGrid();

    const std::vector<GridViewItem*>& GetItems() const { return _Items; }
    GridViewItem* GetItemByName(const QString& aName) const;

private:
    void HideItems(float aFadeOut, float aFirstDelay, float aDelayStep);
    void HandleItemHidden();

    std::vector<GridViewItem*> _Items;
    size_t _ItemsHidden = 0;
};

} // namespace Orvex::Bikes::View::Components
