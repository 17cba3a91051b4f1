/*
 * Builds a row for each accessory and lets them act as an accordion. A row reports its own toggle
 * to HandleExpandState, which tells the others to close, scrolls to the opened row and passes the
 * event on. _Items holds the rows for these steps and is emptied and refilled along with them.
 */
#include "screens/configure/list/ConfigureListView.h"

#include "platform/scene/Scene.h"
#include "screens/browse/animation/DetailsTween.h"
#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char SCROLL_TASK[] = "ScrollToItem";

/// Long enough for one row to close and another to open.
constexpr float SCROLL_DELAY = 0.405f;
constexpr float SCROLL_DURATION = 0.25f;

/// A row whose top is this far above the middle of the list has room to open.
constexpr float HIGH_ENOUGH = 45;

} // namespace

void ConfigureListView::UpdateData(const std::vector<ConfigureItem>& aItems) {
    DestroyRows();
    for (const ConfigureItem& item : aItems)
        CreateItem(item, &item == &aItems.back());
    auto& faded = GetComponent<Animation::DetailsTween>()->List;
    // The card goes first into the tween's list only; _List itself keeps nothing but what the rows
    // added.
    faded = _List;
    faded.emplace(faded.begin(), _Card);
}

void ConfigureListView::UpdateOptions(const std::vector<ConfigureItem>& aItems) {
    for (const ConfigureItem& item : aItems)
        for (ConfigureListViewItem* row : _Items)
            if (row->ID() == item.ID)
                row->SetOption(item.IsOption, false);
}

void ConfigureListView::DestroyRows() {
    StopTask(SCROLL_TASK);
    // These are plain pointers to the rows, so they are dropped before the base class has its
    // turn.
    _Items.clear();
    ConfigureSceneView::DestroyRows();
}

void ConfigureListView::CreateItem(const ConfigureItem& aItem, bool aIsLastItem) {
    auto* row = Scene::Instantiate<ConfigureListViewItem>(_Template, _Scroll->Content());
    row->Populate(aItem);
    row->IsLastItem(aIsLastItem);
    row->OnHandleAddToCart.Add(this, &ConfigureListView::HandleAddToCart);
    row->OnHandleExpandState.Add(this, &ConfigureListView::HandleExpandState);
    row->OnDescriptionClick.Add(this, &ConfigureListView::HandleItemClick);
    row->OnDisclaimerClick.Add(this, std::ref(OnDisclaimerClick));
    _Items.push_back(row);
    _List.emplace_back(row->Row());
}

void ConfigureListView::HandleExpandState(bool aExpanded, const QString& aID) {
    // The toggled row has already changed itself, so SetExpanded does nothing for it. With A open
    // and B tapped, the loop closes A and scrolls to B. A collapse leaves no row open.
    for (ConfigureListViewItem* row : _Items) {
        const bool isOpened = aExpanded && row->ID() == aID;
        row->SetExpanded(isOpened);
        if (isOpened)
            StartTask(SCROLL_TASK, ScrollToItem(row->Row()));
    }
    (aExpanded ? ExpandItem : CollapseItem)(aID);
}

Task ConfigureListView::ScrollToItem(QPointer<Element> aRow) {
    co_await NextFrame();
    // In a list 600 high, a row at 200 is 100 above the middle and stays put, while one at 280 is
    // only 20 above it and gets scrolled.
    const double aboveMiddle = _Scroll->Height() / 2 - aRow->mapToItem(_Scroll, {0, 0}).y();
    co_await Seconds(SCROLL_DELAY);
    if (aboveMiddle >= HIGH_ENOUGH)
        co_return;
    const float start = _Scroll->ScrollPosition().y;
    // Read after the wait, as a row closing further up changes this row's place. The minimum stops
    // the scroll at the end of the content.
    const float target = std::min(_Scroll->MaxScrollPosition().y, static_cast<float>(aRow->y()));
    co_await Animate(SCROLL_DURATION, [=, this](float aTime) {
        _Scroll->SetScrollPosition({0, Slide(start, target, aTime)});
    });
}

} // namespace Orvex::Bikes::View::Components
