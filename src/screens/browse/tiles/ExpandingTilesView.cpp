/*
 * Lays out MenuItems as a grid of picture tiles and unfolds one of them into a list. Expand puts a
 * copy of the chosen tile over the original and runs Unfold, which moves the copy to the top and
 * then has _ExpandView fill itself; Collapse runs the same movement backwards. Both directions run
 * under UNFOLD_TASK, and while it runs, clicks are dropped and Resize leaves the copy alone.
 * Populate has to come before Expand, which looks tiles up by the ID they were created with.
 */
#include "screens/browse/tiles/ExpandingTilesView.h"

#include "platform/scene/Scene.h"
#include "screens/browse/common/ImageScaler.h"
#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char UNFOLD_TASK[] = "Unfold";
// A name of its own: under UNFOLD_TASK the delayed click would count as a running unfold, and
// HandleButtonClick would drop it.
constexpr char CLICK_TASK[] = "DelayedClick";
constexpr float UNFOLD_DURATION = 0.25f;

void FillTile(const SceneObject& aTile, const ExpandingTilesView::TileItem& aItem) {
    auto* background = aTile.Find<ImageElement>("Background");
    background->SetPicture(aItem.Icon);
    // A null icon has a size of 0 by 0, so the scaler keeps its former target.
    if (auto* scaler = background->GetComponent<ImageScaler>(); scaler && !aItem.Icon.isNull()) {
        scaler->SetTargetSize(aItem.Icon.size());
        scaler->ForceAlwaysUpdate = true;
    }
    aTile.Find<TextElement>("Text")->SetText(aItem.Label.toUpper());
}

} // namespace

void ExpandingTilesView::Populate() {
    if (!_Grid || !_ExpandView)
        return;
    std::vector<GridViewItem*> tiles;
    for (const TileItem& item : MenuItems)
        FillTile(*tiles.emplace_back(_Grid->CreateItem(item.ID))->Object(), item);

    // Before the dispose, which nulls Tile: a running Unfold would still reach it through
    // SetOpening.
    StopTask(UNFOLD_TASK);
    _ExpandView->Dispose();
    _ExpandView->OnClick = Guard([this](const QString& aName) { HandleExpandedClick(aName); });
    _Grid->AutoResizeGrid = false;
    _Grid->Populate(std::move(tiles));
    Resize(0, 0);
    InitButtons();
}

void ExpandingTilesView::Dispose() {
    _Grid->Dispose();
    _ExpandView->Dispose();
}

void ExpandingTilesView::Resize(float aScreenWidth, float aScreenHeight) {
    const Vector2 area = CanvasSize(aScreenWidth, aScreenHeight) - Vector2(0, HeaderHeight());
    _Grid->GridGroup->SetCellSize(TileSize(area));
    // While a tile moves, SetOpening places it frame by frame; SetOpening(1) here would throw it
    // to its end position.
    if (_ExpandView->Tile && !IsTaskRunning(UNFOLD_TASK)) {
        const Vector2 size = TileSize(area);
        _ExpandView->Tile->setSize({size.x, size.y});
        _ExpandView->Grid->UpdateGrid();
        SetOpening(1);
    }
}

void ExpandingTilesView::Show(float aDuration, float aStartDelay) {
    BaseButtonBehavior::Show(aDuration, aStartDelay);
    _Grid->Show(aDuration, aStartDelay);
}

void ExpandingTilesView::Hide(float aDuration, float aEndDelay) {
    _Grid->Hide(aDuration, aEndDelay);
    BaseButtonBehavior::Hide(aDuration, aEndDelay);
}

void ExpandingTilesView::HandleButtonClick(const QString& aName) {
    if (!IsTaskRunning(UNFOLD_TASK))
        BaseButtonBehavior::HandleButtonClick(aName);
}

bool ExpandingTilesView::Expand(const QString& aID) {
    const GridViewItem* tile = _Grid->GetItemByName(aID);
    const auto item = std::ranges::find(MenuItems, aID, &TileItem::ID);
    if (IsTaskRunning(UNFOLD_TASK) || !tile || item == MenuItems.end())
        return false;

    _ExpandView->Dispose();
    Element* panel = _ExpandView->Rect();
    // The tile's rectangle in the panel's coordinates, so that the copy starts exactly over the
    // original.
    const QRectF place = tile->Rect()->mapRectToItem(panel, tile->Rect()->boundingRect());
    auto* copy = Scene::Instantiate<Element>(_Grid->ItemTemplate, panel);
    // The suffix keeps the copy's name apart from aID; TileExpandView compares clicks with it to
    // report COLLAPSE.
    copy->SetName(aID + "-expand");
    copy->setPosition(place.topLeft());
    copy->setSize(place.size());
    FillTile(*copy, *item);
    MarkExpanded(*copy);

    _OriginalItemPos = static_cast<float>(place.y());
    _ExpandView->Tile = copy;
    panel->SetActive(true);
    StartTask(UNFOLD_TASK, Unfold(true));
    return true;
}

void ExpandingTilesView::CollapseRange() {
    if (_ExpandView->Tile)
        StartTask(UNFOLD_TASK, Collapse());
}

void ExpandingTilesView::ShowAndExpand(const QString& aID, float aDuration, float aStartDelay) {
    Show(aDuration, aStartDelay);
    // With 0.3 and 0.1 the click comes after 0.4 seconds.
    StartTask(CLICK_TASK, ClickLater(aID, aDuration + aStartDelay));
}

void ExpandingTilesView::OnEnable() {
    _ResizeListener.Start([this](Vector2 aSize) { Resize(aSize.x, aSize.y); });
}

void ExpandingTilesView::OnHideComplete() {
    if (_ExpandView)
        _ExpandView->Grid->Dispose();
    BaseButtonBehavior::OnHideComplete();
}

void ExpandingTilesView::HandleExpandedClick(const QString& aName) {
    if (aName != TileExpandView::COLLAPSE)
        HandleButtonClick(aName);
    else if (!IsTaskRunning(UNFOLD_TASK))
        CollapseRange();
}

// At 0 the tile lies at _OriginalItemPos over a container of no height; at 1 it is at the top and
// the container takes the room left below it. With _OriginalItemPos 400, a fraction of 0.25 puts
// the tile at 300. Tile must not be null.
void ExpandingTilesView::SetOpening(float aFraction) {
    Element* tile = _ExpandView->Tile;
    tile->setY((1 - aFraction) * _OriginalItemPos);
    _ExpandView->Container->setY(tile->y() + tile->height());
    _ExpandView->Container->setHeight(aFraction * (CanvasSize().y - tile->Height() - HeaderHeight()));
}

Task ExpandingTilesView::ClickLater(QString aID, float aDelay) {
    co_await Seconds(aDelay);
    HandleButtonClick(aID);
}

Task ExpandingTilesView::Unfold(bool aExpand) {
    co_await Animate(UNFOLD_DURATION,
                     [=, this](float aTime) { SetOpening(aExpand ? Slide(0, 1, aTime) : Slide(1, 0, aTime)); });
    co_await NextFrame();
    if (aExpand)
        _ExpandView->Populate();
    else
        _ExpandView->Dispose();
}

Task ExpandingTilesView::Collapse() {
    GridView* subGrid = _ExpandView->Grid;
    subGrid->Hide(0.3f, 0);
    // Also ends the wait if the grid is shown again or a parent is switched off.
    co_await Until([subGrid] { return subGrid->Visible() || !subGrid->Object()->IsActiveInHierarchy(); });
    subGrid->Dispose();
    // Awaited inside this task, so UNFOLD_TASK counts as running until the tile is back and the
    // copy is gone.
    co_await Unfold(false);
}

} // namespace Orvex::Bikes::View::Components
