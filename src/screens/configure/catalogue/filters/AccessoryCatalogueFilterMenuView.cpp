/*
 * Feeds the chips and the result caption of the popup's first page and passes taps on as events.
 * OnStart wires the buttons; PopulateFilterOptions sorts and keeps the options, has the chips laid
 * out, and then places the filter buttons by the offset the chips report, so that order matters.
 * Both methods set the clear button from the kept options, so it comes out right whichever runs
 * first.
 */
#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterMenuView.h"

namespace Orvex::Bikes::View::Components {

void AccessoryCatalogueFilterMenuView::OnStart() {
    if (FilterButtons)
        FilterButtons->OnClick = Guard([this](const QString& aName) { OnFilterSelect(aName); });
    if (FilterOptions)
        FilterOptions->OnClick.Add(this, [this](const FilterOptionItem& aOption) { OnFilterDelete(aOption); });
    for (const auto& [button, event] : {std::pair(CloseButton, &OnCloseClick), std::pair(ClearButton, &OnClearAll)}) {
        if (!button)
            continue;
        button->OnClick.Clear();
        button->OnClick.Add(this, [event] { (*event)(); });
    }
    if (ClearButton)
        ClearButton->SetActive(_FilterOptions.size() > 1);
}

void AccessoryCatalogueFilterMenuView::PopulateFilterOptions(std::vector<FilterOptionItem> aOptions) {
    // The sort is stable: types follow the order of the enum, and options of one type keep the
    // order they came in.
    std::ranges::stable_sort(aOptions, {}, &FilterOptionItem::Type);
    _FilterOptions = std::move(aOptions);
    if (ClearButton)
        ClearButton->SetActive(_FilterOptions.size() > 1);
    if (!FilterOptions || !FilterButtons)
        return;
    FilterOptions->Populate(_FilterOptions);
    FilterButtons->Rect()->SetAnchoredY(FilterOptions->OffsetHeight());
}

void AccessoryCatalogueFilterMenuView::SetResultCount(int aCount) {
    // exchange stores the new count and gives back the old one, so an equal count leaves the text
    // alone. The initial -1 lets a first count of 0 still be written.
    if (std::exchange(_ResultCount, aCount) != aCount)
        RefreshResults();
}

void AccessoryCatalogueFilterMenuView::SetResultsLabel(const QString& aResultsLabel) {
    _ResultLabel = aResultsLabel;
    RefreshResults();
}

void AccessoryCatalogueFilterMenuView::RefreshResults() {
    if (ResultsText)
        ResultsText->SetText(QString::number(_ResultCount) + ' ' + _ResultLabel);
}

void AccessoryCatalogueFilterMenuView::Dispose() {
    if (FilterOptions)
        FilterOptions->Dispose();
    _IsVisible = false;
    Object()->SetActive(false);
}

} // namespace Orvex::Bikes::View::Components
