#include "screens/browse/range/RangeSelectView.h"

#include "platform/scene/Scene.h"
#include "screens/browse/common/ImageScaler.h"
#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char UNFOLD_TASK[] = "Unfold";
constexpr char CLICK_TASK[] = "DelayedClick";
constexpr float UNFOLD_DURATION = 0.25f;
constexpr Vector2 TILES_PER_SCREEN(2, 3);
constexpr Vector2 TILE_MARGIN(30, 20);

void FillTile(const SceneObject& aTile, const RangeSelectView::RangeSelectItem& aItem) {
    auto* background = aTile.Find<ImageElement>("Background");
    background->SetPicture(aItem.Icon);
    if (auto* scaler = background->GetComponent<ImageScaler>(); scaler && !aItem.Icon.isNull()) {
        scaler->SetTargetSize(aItem.Icon.size());
        scaler->ForceAlwaysUpdate = true;
    }
    aTile.Find<TextElement>("Text")->SetText(aItem.Label.toUpper());
}

} // namespace

void RangeSelectView::Populate() {
    if (!_Grid || !_ExpandView)
        return;
    std::vector<GridViewItem*> tiles;
    for (const RangeSelectItem& item : MenuItems)
        FillTile(*tiles.emplace_back(_Grid->CreateItem(item.ID))->Object(), item);

    StopTask(UNFOLD_TASK);
    _ExpandView->Dispose();
    _ExpandView->OnClick = Guard([this](const QString& aName) { HandleExpandedClick(aName); });
    _Grid->AutoResizeGrid = false;
    _Grid->Populate(std::move(tiles));
    Resize(0, 0);
    InitButtons();
}

void RangeSelectView::Dispose() {
    _Grid->Dispose();
    _ExpandView->Dispose();
}

void RangeSelectView::Resize(float aScreenWidth, float aScreenHeight) {
    const Vector2 area = CanvasSize(aScreenWidth, aScreenHeight) - Vector2(0, HeaderHeight());
    _Grid->GridGroup->SetCellSize(area / TILES_PER_SCREEN - TILE_MARGIN);
}

void RangeSelectView::Show(float aDuration, float aStartDelay) {
    BaseButtonBehavior::Show(aDuration, aStartDelay);
    _Grid->Show(aDuration, aStartDelay);
}

void RangeSelectView::Hide(float aDuration, float aEndDelay) {
    _Grid->Hide(aDuration, aEndDelay);
    BaseButtonBehavior::Hide(aDuration, aEndDelay);
}

void RangeSelectView::HandleButtonClick(const QString& aName) {
    if (IsTaskRunning(UNFOLD_TASK))
        return;
    if (aName.startsWith(RANGE_PREFIX) && _ExpandView->RangeSelectItem)
        CollapseRange();
    else
        BaseButtonBehavior::HandleButtonClick(aName);
}

void RangeSelectView::ExpandRange(const QString& aID, std::vector<RangeSelectExpandView::CategorySelectItem> aItems) {
    const GridViewItem* tile = _Grid->GetItemByName(aID);
    const auto item = std::ranges::find(MenuItems, aID, &RangeSelectItem::ID);
    if (IsTaskRunning(UNFOLD_TASK) || !tile || item == MenuItems.end())
        return;

    _ExpandView->Dispose();
    Element* panel = _ExpandView->Rect();
    const QRectF place = tile->Rect()->mapRectToItem(panel, tile->Rect()->boundingRect());
    auto* copy = Scene::Instantiate<Element>(_Grid->ItemTemplate, panel);
    copy->SetName(aID + "-expand");
    copy->setPosition(place.topLeft());
    copy->setSize(place.size());
    FillTile(*copy, *item);

    _OriginalItemPos = static_cast<float>(place.y());
    _ExpandView->RangeSelectItem = copy;
    _ExpandView->MenuItems = std::move(aItems);
    panel->SetActive(true);
    StartTask(UNFOLD_TASK, Unfold(true));
}

void RangeSelectView::CollapseRange() {
    if (_ExpandView->RangeSelectItem)
        StartTask(UNFOLD_TASK, Collapse());
}

void RangeSelectView::ShowAndExpand(const QString& aID, float aDuration, float aStartDelay) {
    Show(aDuration, aStartDelay);
    StartTask(CLICK_TASK, ClickLater(aID, aDuration + aStartDelay));
}

void RangeSelectView::OnEnable() {
    _ResizeListener.Start([this](Vector2 aSize) { Resize(aSize.x, aSize.y); });
}

void RangeSelectView::OnHideComplete() {
    if (_ExpandView)
        _ExpandView->Grid->Dispose();
    BaseButtonBehavior::OnHideComplete();
}

void RangeSelectView::HandleExpandedClick(const QString& aName) {
    if (aName != RangeSelectExpandView::COLLAPSE)
        HandleButtonClick(aName);
    else if (!IsTaskRunning(UNFOLD_TASK))
        CollapseRange();
}

Task RangeSelectView::ClickLater(QString aID, float aDelay) {
    co_await Seconds(aDelay);
    HandleButtonClick(aID);
}

Task RangeSelectView::Unfold(bool aExpand) {
    Element* tile = _ExpandView->RangeSelectItem;
    Element* container = _ExpandView->Container;
    const float fullHeight = CanvasSize().y - tile->Height() - HeaderHeight();
    co_await Animate(UNFOLD_DURATION, [&](float aTime) {
        const float open = aExpand ? Slide(0, 1, aTime) : Slide(1, 0, aTime);
        tile->setY((1 - open) * _OriginalItemPos);
        container->setY(tile->y() + tile->height());
        container->setHeight(open * fullHeight);
    });
    co_await NextFrame();
    if (aExpand)
        _ExpandView->Populate();
    else
        _ExpandView->Dispose();
}

Task RangeSelectView::Collapse() {
    GridView* subGrid = _ExpandView->Grid;
    subGrid->Hide(0.3f, 0);
    co_await Until([subGrid] { return subGrid->Visible() || !subGrid->Object()->IsActiveInHierarchy(); });
    subGrid->Dispose();
    co_await Unfold(false);
}

} // namespace Orvex::Bikes::View::Components
