/*
 * Shows one accessory as a row that opens to its details. Opening and closing are task chains in
 * opposite order: ExpandItem grows the row and then starts FadeDetails, while on closing
 * FadeDetails goes first and starts ExpandItem. RotateIcon turns the icon in step with the height.
 * _IsAnimating spans the change of height and, on closing, the fade before it. Taps are passed on
 * as events carrying the row's ID.
 */
#include "screens/configure/list/ConfigureListViewItem.h"

#include "screens/browse/common/ScreenMetrics.h"
#include "screens/configure/common/AccessoryTexts.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char ROTATE_TASK[] = "RotateIcon";
constexpr char EXPAND_TASK[] = "ExpandItem";
constexpr char FADE_TASK[] = "FadeDetails";

constexpr float STEP_DURATION = 0.2f;
constexpr float OPEN_ANGLE = -45;
constexpr float FITTED_ALPHA = 0.5f;

/// The height of the details besides the description.
constexpr float DETAILS_MARGIN = 140;

/// Takes aApply from 0, closed, to 1, open, or the other way.
Task Unfold(bool aExpand, std::function<void(float)> aApply) {
    return Animate(STEP_DURATION, [aExpand, aApply = std::move(aApply)](float aTime) {
        aApply(aExpand ? Slide(0, 1, aTime) : Slide(1, 0, aTime));
    });
}

} // namespace

void ConfigureListViewItem::Populate(const ConfigureItem& aData) {
    _Data = aData;
    Row()->SetName(aData.ID);
    Row()->SetAlpha(0);
    Row()->setHeight(CollapsedSize());
    _Label->SetText(aData.Title);
    _Description->SetText(aData.Description);
    _Price->SetText(aData.Price);
    _PartNumberLabel->SetText(AccessoryTexts::PartNumberTitle());
    _PartNumberValue->SetText(aData.PartNumber);
    _PartNumber->SetActive(false);
    _DetailsContainer->SetActive(false);
    // Forced, because _IsOption may already hold this value while the button text and the alphas
    // are still unset.
    SetOption(aData.IsOption, true);

    Row()->OnClick.Add(this, &ConfigureListViewItem::ToggleExpand);
    // Asks for the opposite of the current option; the row's look changes only through SetOption.
    _AddButton->OnClick.Add(this, [this] { OnHandleAddToCart(ID(), !_IsOption); });
    _DetailsContainer->OnClick.Add(this, [this] { OnDescriptionClick(ID()); });
    for (Button* disclaimer : {_TitleDisclaimer, _DetailsDisclaimer}) {
        disclaimer->GetComponentInChildren<TextElement>()->SetText(AccessoryTexts::CustomisedPartLabel());
        disclaimer->SetActive(aData.IsCustomisedPart);
        disclaimer->OnClick.Add(this, std::ref(OnDisclaimerClick));
    }
}

void ConfigureListViewItem::IsLastItem(bool aIsLast) {
    Row()->Find("Line")->SetActive(!aIsLast);
}

void ConfigureListViewItem::SetOption(bool aIsOption, bool aForce) {
    if (std::exchange(_IsOption, aIsOption) == aIsOption && !aForce)
        return;
    const float alpha = aIsOption ? FITTED_ALPHA : 1;
    _Label->SetColorAlpha(alpha);
    _PlusIcon->SetColorAlpha(alpha);
    _AddButton->SetSelected(aIsOption);
    _AddButton->GetComponentInChildren<TextElement>()->SetText(AccessoryTexts::Action(aIsOption));
}

void ConfigureListViewItem::ToggleExpand() {
    // Changes the row first, so that the event carries the resulting state and the list finds this
    // row already done.
    SetExpanded(!_IsExpanded);
    OnHandleExpandState(_IsExpanded, ID());
}

void ConfigureListViewItem::SetExpanded(bool aExpanded) {
    // A request during a running change is dropped, not queued.
    if (_IsExpanded == aExpanded || _IsAnimating)
        return;
    _IsExpanded = aExpanded;
    _IsAnimating = true;
    StartTask(ROTATE_TASK, RotateIcon(aExpanded));
    // A row grows before its details fade in, and shrinks after they have faded out.
    if (aExpanded)
        StartTask(EXPAND_TASK, ExpandItem(true));
    else
        StartTask(FADE_TASK, FadeDetails(false));
}

Task ConfigureListViewItem::RotateIcon(bool aExpand) {
    // Waits out the fade of the details, so that the icon turns back while the row shrinks.
    if (!aExpand)
        co_await Seconds(STEP_DURATION);
    co_await Unfold(aExpand, [this](float aOpen) { _PlusIcon->SetAngle(aOpen * OPEN_ANGLE); });
}

Task ConfigureListViewItem::ExpandItem(bool aExpand) {
    if (!aExpand) {
        _PartNumber->SetActive(false);
        // The details have a disclaimer of their own, so the one beside the title shows only while
        // the row is not open.
        _TitleDisclaimer->SetActive(_Data.IsCustomisedPart);
    } else if (_DescriptionHeight == 0) {
        // Measured at the first opening and then kept; 0 means not measured yet. A preferred
        // height of 61.3 becomes 62, and the row grows by 62 + 140 = 202.
        _DescriptionHeight = std::ceil(_Description->PreferredHeight());
    }
    const float detailsHeight = _DescriptionHeight + DETAILS_MARGIN;
    co_await Unfold(aExpand, [=, this](float aOpen) { Row()->setHeight(CollapsedSize() + aOpen * detailsHeight); });
    co_await EndOfFrame();
    _IsAnimating = false;
    if (!aExpand)
        co_return;
    // Exactly the height the row has just gained. The container is switched on only now that there
    // is room for it.
    _DetailsContainer->setHeight(detailsHeight);
    _DetailsContainer->SetActive(true);
    _TitleDisclaimer->SetActive(false);
    _PartNumber->SetActive(true);
    StartTask(FADE_TASK, FadeDetails(true));
}

Task ConfigureListViewItem::FadeDetails(bool aExpand) {
    co_await Unfold(aExpand, [this](float aOpen) { _DetailsContainer->SetAlpha(aOpen); });
    if (aExpand)
        co_return;
    co_await EndOfFrame();
    // Closing goes on from here: the row shrinks once the details are off, and ExpandItem clears
    // _IsAnimating at the end.
    _DetailsContainer->SetActive(false);
    StartTask(EXPAND_TASK, ExpandItem(false));
}

} // namespace Orvex::Bikes::View::Components
