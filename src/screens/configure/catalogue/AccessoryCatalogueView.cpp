/*
 * Fills a grid with one card per item and turns clicks into steps of the view or events for its
 * listeners. Apart from the disclaimer, clicks meet in HandleButtonClick under a name, and a name
 * that is no command counts as a part number. MenuItems must be set before Populate, which stores
 * each card in its item; Dispose uses those pointers to detach the card listeners. A completed
 * hide ends in Dispose, which takes the popup and the details along.
 */
#include "screens/configure/catalogue/AccessoryCatalogueView.h"

#include "baselib/input/InputController.h"
#include "model/collections/Search.h"
#include "model/localization/LanguageUtilities.h"
#include "screens/configure/common/AccessoryTexts.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr int TITLE_LIMIT = 36;
constexpr float GRID_DELAY = 0.1f;
constexpr float GRID_FADE = 0.3f;
constexpr float PANEL_SLIDE = 0.3f;

/// Makes aListener the button's only one.
void TakeClick(Button* aButton, const Lifetime* aOwner, std::function<void()> aListener) {
    if (!aButton)
        return;
    aButton->OnClick.Clear();
    aButton->OnClick.Add(aOwner, std::move(aListener));
}

} // namespace

void AccessoryCatalogueView::OnStart() {
    TakeClick(BackButton, this, [this] { HandleButtonClick("Close"); });
    TakeClick(FilterButton, this, [this] { HandleButtonClick("Filter"); });
    TakeClick(Details->FindDealerButton, this, [this] { HandleButtonClick("Dealer"); });
    TakeClick(Details->DisclaimerButton, this, [this] { OnDisclaimerClick(); });
    // Resets the popup and makes it inactive, so that it first appears when the filter button is
    // clicked.
    Popup->Dispose();
}

void AccessoryCatalogueView::OnEnable() {
    _ResizeListener.Start([this](Vector2) {
        if (GridView)
            GridView->UpdateGrid();
    });
}

void AccessoryCatalogueView::Populate(bool aAnimate) {
    if (!GridView)
        return;
    std::vector<GridViewItem*> cards;
    cards.reserve(MenuItems.size());
    // Taken by reference, because CreateCard writes Image and RefItem into the item; with a copy,
    // Dispose would find no card to detach.
    for (AccessoryItem& item : MenuItems)
        cards.push_back(CreateCard(item));
    GridView->Populate(std::move(cards));
    NoItemsText->SetActive(MenuItems.empty());
    // A hidden view gets its cards but does not show the grid. Without animation only the fade
    // drops to 0; the delay of 0.1 stays.
    if (Visible())
        GridView->Show(aAnimate ? GRID_FADE : 0, GRID_DELAY);
}

GridViewItem* AccessoryCatalogueView::CreateCard(AccessoryItem& aItem) {
    GridViewItem* card = GridView->CreateItem(aItem.PartNumber);
    const SceneObject& object = *card->Object();
    aItem.Image = object.Find<ImageElement>("Icon");
    aItem.RefItem = card;
    object.Find<TextElement>("Title")->SetText(
        Model::LanguageUtilities::GetTextLimit(aItem.Label.toUpper(), TITLE_LIMIT, "..."));
    object.Find<TextElement>("SubTitle")->SetText(aItem.PartNumber);
    object.Find<TextElement>("Price")->SetText(aItem.Price);

    auto* disclaimer = object.Find<Button>("Disclaimer");
    disclaimer->SetActive(aItem.IsCustomisedPart);
    disclaimer->GetComponentInChildren<TextElement>()->SetText(AccessoryTexts::CustomisedPartLabel());
    disclaimer->OnClick.Add(this, [this] { OnDisclaimerClick(); });
    // The name is captured by value, so the click does not depend on the item staying in
    // MenuItems. It must differ from "Filter", "Close" and "Dealer", which HandleButtonClick takes
    // as commands.
    object.GetComponent<Button>()->OnClick.Add(this, [this, name = aItem.PartNumber] { HandleButtonClick(name); });
    return card;
}

void AccessoryCatalogueView::SetItemCount(int aCount, const QString& aLabel) {
    Popup->FilterMenu->SetResultsLabel(aLabel);
    Popup->FilterMenu->SetResultCount(aCount);
}

void AccessoryCatalogueView::Show(float aDuration, float aStartDelay) {
    // Whether there are no items is known only after Populate, so the text stays off until then.
    NoItemsText->SetActive(false);
    BaseButtonBehavior::Show(aDuration, aStartDelay);
}

void AccessoryCatalogueView::Hide(float aDuration, float aEndDelay) {
    if (!Object()->IsActiveInHierarchy())
        return;
    if (GridView)
        GridView->HideFast(aDuration, 0);
    BaseButtonBehavior::Hide(aDuration, aEndDelay);
}

void AccessoryCatalogueView::OnHideComplete() {
    Dispose();
    BaseButtonBehavior::OnHideComplete();
}

void AccessoryCatalogueView::Dispose() {
    // RefItem is a QPointer and turns null when its card is destroyed, so such cards are skipped.
    for (const AccessoryItem& item : MenuItems)
        if (item.RefItem)
            item.RefItem->Object()->GetComponent<Button>()->OnClick.Clear();
    if (GridView)
        GridView->Dispose();
    Popup->Dispose();
    Details->Dispose();
    _IsVisible = false;
    Object()->SetActive(false);
}

void AccessoryCatalogueView::HandleButtonClick(const QString& aName) {
    if (aName == "Filter") {
        Popup->Show(AccessoryCataloguePopupView::DURATION, 0);
        OnOpenFilter();
    } else if (aName == "Close") {
        // The first "Close" with the details open only slides them out; with them hidden, it goes
        // on to the base class.
        if (Details->Visible())
            Details->Hide(PANEL_SLIDE, 0);
        else
            BaseButtonBehavior::HandleButtonClick(aName);
    } else if (aName == "Dealer") {
        BaseButtonBehavior::HandleButtonClick(aName);
    } else {
        Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
        OnPartClicked(aName);
    }
}

void AccessoryCatalogueView::OnPartClicked(const QString& aName) {
    // A name without an item leaves the details as they are, but OnPartSelect still fires.
    // Otherwise the details are filled first, so they slide in with the new part.
    if (const AccessoryItem* item =
            Model::FindIf(MenuItems, [&](const AccessoryItem& aItem) { return aItem.PartNumber == aName; })) {
        Details->Populate(*item);
        Details->Show(PANEL_SLIDE, 0);
    }
    OnPartSelect(aName);
}

} // namespace Orvex::Bikes::View::Components
