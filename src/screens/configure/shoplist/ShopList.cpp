/*
 * Builds the rows of the shopping list and decides which buttons the screen offers. UpdateList
 * replaces the rows as a whole; AddListItem fills one from the template and SetUpAction gives it
 * the button that fits the item. Clicks leave through two events, and the rows stay as they are
 * until UpdateList is called again. The kiosk and reservation flags meet in UpdateCallsToAction,
 * which both setters run.
 */
#include "screens/configure/shoplist/ShopList.h"

#include "platform/scene/Scene.h"
#include "screens/configure/common/AccessoryTexts.h"
#include "screens/configure/common/DrawLine.h"

namespace Orvex::Bikes::View::Components::ShopList {

namespace {

constexpr float HIDE_DURATION = 0.3f;
constexpr float KIT_INDENT = 40;
constexpr float REMOVED_ALPHA = 0.5f;

// A bundled item shows no price of its own; a colour priced "120" reads "+ 120".
QString PriceText(const ShopListItem& aItem) {
    if (aItem.IsBundled || aItem.Price.isEmpty())
        return {};
    return aItem.IsColor ? "+ " + aItem.Price : aItem.Price;
}

} // namespace

void ShopList::OnStart() {
    BaseButtonBehavior::OnStart();
    UpdateCallsToAction();
    BaseButtonBehavior::Hide(0, 0);
}

void ShopList::Show(float aDuration, float aStartDelay) {
    // Asked before the base class shows the screen; showing it again while visible keeps the
    // scroll position.
    if (!Visible())
        _ListScroll->SetScrollPosition({0, 0});
    BaseButtonBehavior::Show(aDuration, aStartDelay);
    StartTask("DrawLine", DrawLine(_Line, 0.8f));
}

void ShopList::Hide(float, float) {
    if (Visible())
        BaseButtonBehavior::Hide(HIDE_DURATION, 0);
}

void ShopList::SetKioskMode(bool aIsKiosk) {
    _IsKiosk = aIsKiosk;
    UpdateCallsToAction();
}

void ShopList::SetReservable(bool aIsReservable) {
    _IsReservable = aIsReservable;
    UpdateCallsToAction();
}

void ShopList::UpdateCallsToAction() {
    for (const char* name : {"SaveButton", "ShareButton", "DealerButton"})
        SetButtonState(!_IsKiosk, name);
    // At most one of these two is on, and neither in a kiosk.
    SetButtonState(!_IsKiosk && _IsReservable, "ReserveButton");
    SetButtonState(!_IsKiosk && !_IsReservable, "TestRideButton");
}

void ShopList::UpdateBikeType(const QString& aType, const QString& aPrice) {
    _ModelName->SetText(aType);
    _ModelPrice->SetText(aPrice);
}

void ShopList::UpdateList(const std::vector<ShopListItem>& aItems) {
    for (Element* row : std::exchange(_ItemList, {}))
        row->Destroy();
    // Bundled items are not counted: two items and one bundled with them give "2".
    _NrOfItems->SetText(QString::number(std::ranges::count(aItems, false, &ShopListItem::IsBundled)));

    // Placed by hand: a column would collapse in between, and take the scroll position with it.
    double top = 0;
    for (auto item = aItems.rbegin(); item != aItems.rend(); ++item) {
        Element* row = _ItemList.emplace_back(AddListItem(*item));
        row->setPosition({item->IsBundled ? KIT_INDENT : 0, top});
        // Three rows 60 high land at 0, 60 and 120, and the content becomes 180 high.
        top += row->height();
    }
    _ListScroll->Content()->setHeight(top);
}

Element* ShopList::AddListItem(const ShopListItem& aItem) {
    auto* row = Scene::Instantiate<Element>(_ListItemTemplate, _ListScroll->Content());
    row->SetName(aItem.ID);
    row->Find<TextElement>("Name")->SetText(aItem.Title);
    row->Find<TextElement>("Price")->SetText(PriceText(aItem));

    auto* partNumber = row->Find("PartNumber");
    partNumber->SetActive(!aItem.IsColor && !aItem.PartNumber.isEmpty());
    partNumber->Find<TextElement>("Title")->SetText(AccessoryTexts::PartNumberTitle());
    partNumber->Find<TextElement>("Value")->SetText(aItem.PartNumber);

    auto* disclaimer = row->Find<Button>("Disclaimer");
    disclaimer->GetComponentInChildren<TextElement>()->SetText(AccessoryTexts::CustomisedPartLabel());
    disclaimer->SetActive(aItem.IsCustomized);
    // std::ref passes the event itself instead of a copy, so a click reaches those who subscribed
    // to the list.
    disclaimer->OnClick.Add(this, std::ref(OnDisclaimerClick));

    SetUpAction(*row, aItem);
    return row;
}

void ShopList::SetUpAction(Element& aRow, const ShopListItem& aItem) {
    aRow.Find<Element>("Layout")->SetAlpha(aItem.IsOption || aItem.IsColor ? 1 : REMOVED_ALPHA);
    if (aItem.IsColor)
        return;
    // Bundled is tested first; IsOption only picks between Bin and Redo for the remaining items.
    auto* action = aRow.Find<Button>(aItem.IsBundled ? "Bundled" : aItem.IsOption ? "Bin" : "Redo");
    action->SetActive(true);
    // Captures a copy of the item, since the caller's list may be gone by the time of the click.
    action->OnClick.Add(this, [this, aItem] { OnShopItemClick(aItem.ID, aItem.IsOption); });
}

} // namespace Orvex::Bikes::View::Components::ShopList
