/*
 * Owns a list of cards, lays them out in columns and staggers their fades. Populate subscribes to
 * each card's Hidden; HideItems resets a counter and starts the fades, and HandleItemHidden counts
 * the reports until the last one completes the grid's own hide. _IsVisible separates those reports
 * from ones that arrive while the grid is shown.
 */
#include "screens/browse/grid/GridView.h"

#include "platform/scene/Scene.h"
#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr float SHOW_STEP = 0.02f;
constexpr float HIDE_STEP = 0.01f;
constexpr float FAST_HIDE_STEP = 0.005f;

} // namespace

GridViewItem* GridView::CreateItem(const QString& aName, QQmlComponent* aTemplate) const {
    auto* item = Scene::Instantiate<GridViewItem>(aTemplate ? aTemplate : ItemTemplate, GridGroup);
    item->Object()->SetName(aName);
    item->Conceal();
    return item;
}

void GridView::Populate(std::vector<GridViewItem*> aItems) {
    if (!ItemTemplate || !GridGroup)
        return;
    // Destroys the cards held so far, so aItems must not contain any of them.
    Dispose();
    _Items = std::move(aItems);
    for (GridViewItem* item : _Items)
        item->Hidden.Add(this, &GridView::HandleItemHidden);
    UpdateGrid();
}

void GridView::Dispose() {
    // The list is emptied before the first card is destroyed, so _Items never holds a destroyed
    // card.
    for (GridViewItem* item : std::exchange(_Items, {})) {
        item->Hidden.Remove(this);
        item->Object()->Destroy();
    }
    if (ScrollRect)
        ScrollRect->SetVerticalNormalizedPosition(1);
}

void GridView::Show(float aFadeIn, float aDelay) {
    _IsVisible = true;
    Object()->SetActive(true);
    UpdateGrid();
    // With a delay of 0.3 the first card starts at 0.3 and the fourth at 0.36.
    for (size_t i = 0; i < _Items.size(); ++i)
        _Items[i]->Show(aFadeIn, aDelay + SHOW_STEP * static_cast<float>(i));
}

void GridView::Hide(float aFadeOut, float aDelay) {
    // Delays count down along the list: with ten cards and a delay of 0.05, the first waits 0.15
    // and the last 0.06.
    HideItems(aFadeOut, aDelay + HIDE_STEP * static_cast<float>(_Items.size()), -HIDE_STEP);
}

void GridView::HideFast(float aFadeOut, float aDelay) {
    HideItems(aFadeOut, aDelay, FAST_HIDE_STEP);
}

void GridView::UpdateGrid() {
    if (!GridGroup || !AutoResizeGrid || _Items.empty() || _Items.front()->PreferredSize.isEmpty())
        return;
    const GridViewItem& card = *_Items.front();
    const glm::ivec2 canvas(glm::ceil(CanvasSize()));
    const auto forOrientation = [&](QPoint aCounts) { return canvas.x > canvas.y ? aCounts.y() : aCounts.x(); };

    const int fitting = static_cast<int>(canvas.x / card.PreferredSize.width());
    // The card's maximum wins over both its preferred count and the number that fits. A 1000 x 600
    // canvas fits three cards 320 wide; with a landscape maximum of 4 that makes 3 columns of 333,
    // with the default maximum of 2 it makes 2 columns of 500.
    const int columns =
        std::min(forOrientation(card.MaxColSize), std::max(forOrientation(card.PreferredColSize), fitting));
    // A maximum of 0 columns must not lead to a division by zero.
    const int width = columns > 0 ? canvas.x / columns : 0;
    GridGroup->SetCellSize({width, std::floor(width * card.PreferredSize.height() / card.PreferredSize.width())});
    GridGroup->SetColumns(columns);
}

GridViewItem* GridView::GetItemByName(const QString& aName) const {
    const auto found = std::ranges::find(_Items, aName, &GridViewItem::Name);
    return found == _Items.end() ? nullptr : *found;
}

void GridView::HideItems(float aFadeOut, float aFirstDelay, float aDelayStep) {
    // An inactive grid starts no fades and reports no completion, so a caller that waits for
    // Hidden has to handle this case itself.
    if (!Object()->IsActiveInHierarchy())
        return;
    _IsVisible = false;
    _ItemsHidden = 0;
    // Without cards there is no report to wait for, so the hide completes here.
    if (_Items.empty())
        return OnHideComplete();
    // Read anew each time: the last card's report may lead to the grid being disposed.
    for (size_t i = 0; i < _Items.size(); ++i)
        _Items[i]->Hide(aFadeOut, aFirstDelay + aDelayStep * static_cast<float>(i));
}

void GridView::HandleItemHidden() {
    if (!_IsVisible && ++_ItemsHidden == _Items.size())
        OnHideComplete();
}

} // namespace Orvex::Bikes::View::Components
