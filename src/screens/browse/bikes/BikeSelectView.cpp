/*
 * Turns MenuItems into a grid of cards and reports what the user does with them through
 * OnBikeSelect. The bike's id ties it together: it names the card, follows a prefix in the names
 * of the card's buttons, and is cut out of the name again when one is clicked. The selected and
 * the chosen bike are kept as ids, so rebuilding the cards does not affect them. Show and an
 * animated Hide both run as the slide task, and a slide out finishes by calling Hide once more
 * without a duration.
 */
#include "screens/browse/bikes/BikeSelectView.h"

#include "baselib/logging/DebugLogger.h"
#include "model/collections/Search.h"
#include "model/localization/LanguageUtilities.h"
#include "platform/scene/Scene.h"
#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

using Model::Enums::ModelState;

namespace {

constexpr char SELECT_PREFIX[] = "SELECT-";
constexpr char DOWNLOAD_PREFIX[] = "DOWNLOAD-";
constexpr char REMOVE_PREFIX[] = "REMOVE-";
constexpr char MORE_PREFIX[] = "MORE-";

constexpr char SLIDE_TASK[] = "Slide";
constexpr float SLIDE_DELAY = 0.1f;
constexpr float SLIDE_DURATION = 0.3f;

// Needs a card named by its bike's id whose buttons CreateCard has already renamed, since it finds
// them by prefix and card name.
void ShowDownloadState(const SceneObject& aCard, bool aIsDownloaded) {
    aCard.Find(DOWNLOAD_PREFIX + aCard.Name())->SetActive(!aIsDownloaded);
    aCard.Find(REMOVE_PREFIX + aCard.Name())->SetActive(aIsDownloaded);
}

// With fewer than two bikes there is no choice of layout, so neither button is marked or can be
// clicked.
void MarkLayoutButton(Button& aButton, bool aHasChoice, bool aIsCurrent) {
    const bool isChosen = aHasChoice && aIsCurrent;
    const float grey = isChosen ? 0.6f : 0.88f;
    aButton.Find<ImageElement>("Icon")->SetColor(QColor::fromRgbF(grey, grey, grey));
    aButton.SetSelected(isChosen);
    aButton.SetInteractable(aHasChoice);
}

} // namespace

void BikeSelectView::Populate() {
    if (!_Grid)
        return;
    // The indicator sits inside a card of the old grid, so it is let go before the cards are
    // replaced.
    HideDownloadIndicator();
    // A lone bike gets the single template even in multi-grid mode; _IsMultiGrid itself stays as
    // it was.
    _Grid->ItemTemplate = _IsMultiGrid && MenuItems.size() > 1 ? _MultiBikeItem : _SingleBikeItem;
    std::vector<GridViewItem*> cards;
    cards.reserve(MenuItems.size());
    for (const BikeSelectItem& item : MenuItems)
        cards.push_back(CreateCard(item));
    _Grid->AutoResizeGrid = true;
    _Grid->Populate(std::move(cards));
}

void BikeSelectView::Dispose() {
    HideDownloadIndicator();
    _Grid->Dispose();
    Popup->Dispose();
    _IsVisible = false;
    Object()->SetActive(false);
}

void BikeSelectView::SetTitles(const QString& aHeader, const QString& aCategory) {
    if (_HeaderText)
        _HeaderText->SetText(aHeader.toUpper());
    if (_CategoryText)
        _CategoryText->SetText(aCategory.toUpper());
}

// Changes the buttons of the card only. The popup and the next Populate read IsDownloaded from
// MenuItems, which is left as it is here.
void BikeSelectView::SetBikeDownloaded(const QString& aBikeId, bool aIsDownloaded) {
    Vosk::StageLib::Utilities::Logging::DebugLogger::Log(aBikeId);
    if (const GridViewItem* card = _Grid->GetItemByName(aBikeId))
        ShowDownloadState(*card->Object(), aIsDownloaded);
}

// The result points into MenuItems, so it must not be kept across a change of that list. It is
// null when no item has the selected id.
const BikeSelectItem* BikeSelectView::GetSelectedItem() const {
    return Model::FindIf(MenuItems, [this](const BikeSelectItem& aItem) { return aItem.ID == _SelectedBikeId; });
}

void BikeSelectView::Show(float aDuration, float aStartDelay) {
    BaseButtonBehavior::Show(aDuration, aStartDelay);
    // The cards wait for the length of the slide on top of the caller's delay.
    _Grid->Show(aDuration, aStartDelay + SLIDE_DURATION);
    InitButtons();
    // Passing the current mode only refreshes the two layout buttons: SetGridState finds no change
    // and returns before it rebuilds the grid.
    SetGridState(_IsMultiGrid);
    StartSlide(true, aDuration > 0);
}

void BikeSelectView::Hide(float aDuration, float aEndDelay) {
    if (!Object()->IsActiveInHierarchy())
        return;
    // A download that ends while the user is leaving must not open its bike.
    CancelOpening();
    // The slide calls Hide(0, 0) when it ends, and that second call passes this check and does the
    // real hiding. The view therefore stays active while it moves.
    if (aDuration > 0)
        return StartSlide(false, true);
    _Grid->Hide(aDuration, aEndDelay);
    BaseButtonBehavior::Hide(aDuration, aEndDelay);
}

void BikeSelectView::StartSlide(bool aSlideIn, bool aAnimate) {
    StartTask(SLIDE_TASK, SlideView(aSlideIn, aAnimate));
}

void BikeSelectView::HandleButtonClick(const QString& aName) {
    // Takes everything after the first hyphen, so an id may contain hyphens itself: "SELECT-A-12"
    // gives "A-12".
    const QString bikeId = aName.section('-', 1);
    if (aName == "MultiGridButton" || aName == "SingleGridButton")
        SetGridState(aName == "MultiGridButton");
    else if (aName == "BackToCategoryButton")
        BaseButtonBehavior::HandleButtonClick(aName);
    else if (aName.startsWith(SELECT_PREFIX) || aName.startsWith(DOWNLOAD_PREFIX))
        OnBikeClicked(bikeId);
    else if (aName.startsWith(REMOVE_PREFIX))
        RaiseOption(bikeId, BikeOption::REMOVE);
    else if (aName.startsWith(MORE_PREFIX))
        OnBikeMoreClicked(bikeId);
}

// Select and download buttons both come through here, and no other path sets _ChosenBikeId.
// Removing a bike, playing its video or opening its popup thus leaves the bike that is waiting to
// open unchanged.
void BikeSelectView::OnBikeClicked(const QString& aBikeId) {
    _ChosenBikeId = aBikeId;
    RaiseOption(aBikeId, BikeOption::SELECT);
}

void BikeSelectView::HidePopup() {
    if (!Popup)
        return;
    // Nothing fades while the view makes room for the video player.
    if (Object()->IsActiveInHierarchy())
        Popup->Hide(BikeSelectPopupView::FADE_DURATION, 0);
    else
        Popup->Dispose();
}

void BikeSelectView::SetGridState(bool aMultiGrid) {
    const bool hasChoice = MenuItems.size() > 1;
    MarkLayoutButton(*_MultiGridButton, hasChoice, aMultiGrid);
    MarkLayoutButton(*_SingleGridButton, hasChoice, !aMultiGrid);
    // The exchange stores the new mode and compares it with the old one. It is skipped when there
    // is no choice, so the mode survives a category with a single bike.
    if (!hasChoice || std::exchange(_IsMultiGrid, aMultiGrid) == aMultiGrid)
        return;

    // A copy is needed because Populate clears _IndicatedBikeId. The indicator that is put back
    // starts at 0 and shows progress again with the next UpdateDownloadState.
    const QString downloading = _IndicatedBikeId;
    Populate();
    ShowDownloadIndicator(downloading);
    HidePopup();
    _Grid->Show(0.3f, 0);
    InitButtons();
}

void BikeSelectView::UpdateSize() {
    if (_IsVisible)
        _Grid->UpdateGrid();
}

// Without a card for that id nothing changes, and an indicator on another card stays there. For
// the bike that already has it, the indicator is reused and only its state and percentage are
// reset.
void BikeSelectView::ShowDownloadIndicator(const QString& aBikeId) {
    const GridViewItem* card = _Grid->GetItemByName(aBikeId);
    if (!card)
        return;
    if (!HasDownloadIndicator(aBikeId)) {
        HideDownloadIndicator();
        _DownloadIndicator =
            Scene::Instantiate<BikeSelectDownloadIndicator>(_DownloadIndicatorTemplate, card->Object()->Find("Bike"));
        _IndicatedBikeId = aBikeId;
    }
    _DownloadIndicator->SetState(ModelState::NotLoaded);
    _DownloadIndicator->LoadPercentage = 0;
}

void BikeSelectView::HideDownloadIndicator() {
    _IndicatedBikeId.clear();
    // The member is null before the object is destroyed, so HasDownloadIndicator no longer reports
    // it. Calling this without an indicator does no harm.
    if (const auto* indicator = std::exchange(_DownloadIndicator, nullptr))
        indicator->Object()->Destroy();
}

bool BikeSelectView::HasDownloadIndicator(const QString& aBikeId) const {
    return _DownloadIndicator && _IndicatedBikeId == aBikeId;
}

void BikeSelectView::UpdateDownloadState(const QString& aBikeId, float aPercentage, ModelState aState) {
    if (!HasDownloadIndicator(aBikeId))
        return;
    _DownloadIndicator->LoadPercentage = aPercentage;
    _DownloadIndicator->SetState(aState);
    if (aState != ModelState::Loaded)
        return;
    // The indicator goes first, because OnBikeClicked raises OnBikeSelect and a listener may react
    // by showing a new one. If the user tapped A and then B, _ChosenBikeId is B, and the end of
    // A's download only removes its indicator.
    HideDownloadIndicator();
    // A grid that is sliding out, because the user has gone elsewhere, no longer opens what finishes.
    if (aBikeId == _ChosenBikeId && Visible() && Object()->IsActiveInHierarchy())
        OnBikeClicked(aBikeId);
}

GridViewItem* BikeSelectView::CreateCard(const BikeSelectItem& aItem) const {
    GridViewItem* item = _Grid->CreateItem(aItem.ID);
    const SceneObject& card = *item->Object();
    const auto rename = [&](const char* aButton, const char* aPrefix) {
        SceneObject* button = card.Find(aButton);
        button->SetName(aPrefix + aItem.ID);
        return button;
    };
    rename("MainButton", SELECT_PREFIX);
    rename("MoreButton", MORE_PREFIX);
    rename("DownloadButton", DOWNLOAD_PREFIX)->GetComponentInChildren<TextElement>()->SetText(aItem.DownloadSize);
    rename("DeleteButton", REMOVE_PREFIX)->GetComponentInChildren<TextElement>()->SetText(aItem.DownloadSize);
    // Has to follow the renaming, as the buttons are looked up by their prefixed names.
    ShowDownloadState(card, aItem.IsDownloaded);

    card.Find<ImageElement>("Bike")->SetPicture(aItem.Icon);
    card.Find<TextElement>("Title")->SetText(aItem.Label.toUpper());
    card.Find<TextElement>("SubTitle")->SetText(aItem.Sublabel);
    SceneObject* badge = card.Find("New");
    badge->SetActive(aItem.IsNew);
    badge->GetComponentInChildren<TextElement>()->SetText(
        Model::LanguageUtilities::GetText("APP_MODEL_SELECTION_NEW", "New"));
    return item;
}

void BikeSelectView::RaiseOption(const QString& aBikeId, BikeOption aOption) {
    _SelectedBikeId = aBikeId;
    OnBikeSelect(aBikeId, aOption);
}

void BikeSelectView::OnBikeMoreClicked(const QString& aBikeId) {
    // GetSelectedItem below searches for this id, so it is set first. If the id is not in
    // MenuItems, the popup stays closed.
    _SelectedBikeId = aBikeId;
    Popup->OnClick = Guard([this](const QString& aName) { HandlePopupClick(aName); });
    if (const BikeSelectItem* item = GetSelectedItem())
        Popup->Open(*item, *Object()->Find<Element>(MORE_PREFIX + aBikeId));
}

void BikeSelectView::HandlePopupClick(const QString& aName) {
    // The copy holds the id steady while RaiseOption writes to the member and listeners run, which
    // may select another bike.
    const QString bikeId = _SelectedBikeId;
    if (aName == "VideoButton")
        RaiseOption(bikeId, BikeOption::VIDEO);
    else if (aName == "RemoveButton")
        RaiseOption(bikeId, BikeOption::REMOVE);
    else if (aName == "DownloadButton")
        OnBikeClicked(bikeId);
    HidePopup();
}

Task BikeSelectView::SlideView(bool aSlideIn, bool aAnimate) {
    OnBusy(true);
    // The offset is a share of the canvas width. On a canvas 400 wide, sliding in goes from 400 to
    // 0 and sliding out from 0 to 400.
    const auto place = [=, this](float aTime) {
        Rect()->SetOffset({CanvasSize().x * (aSlideIn ? Slide(1, 0, aTime) : Slide(0, 1, aTime)), 0});
    };
    if (aAnimate) {
        // Puts the view at its starting point before the delay; otherwise it would stand at its
        // previous offset until the animation begins.
        place(0);
        co_await Seconds(SLIDE_DELAY);
    }
    co_await Animate(aAnimate ? SLIDE_DURATION : 0, place);
    OnBusy(false);
    // The zero duration leads Hide past its slide branch, so this does not start another slide.
    if (!aSlideIn)
        Hide(0, 0);
}

} // namespace Orvex::Bikes::View::Components
