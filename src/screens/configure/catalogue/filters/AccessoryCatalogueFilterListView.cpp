/*
 * Builds rows from MenuItems and keeps the chosen values in SelectedItems. Preselected items and
 * taps share one toggle, ValidateSelectedItem, which updates both the list and the look of the
 * row. Only a tap also raises OnFilterSelect.
 */
#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterListView.h"

#include "baselib/input/InputController.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr float ROWS_FADE = 0.2f;

} // namespace

void AccessoryCatalogueFilterListView::OnEnable() {
    _ResizeListener.Start([this](Vector2) {
        if (GridView)
            GridView->UpdateGrid();
    });
}

void AccessoryCatalogueFilterListView::Populate() {
    // With no items nothing changes: the earlier rows and SelectedItems stay.
    if (MenuItems.empty() || !GridView)
        return;
    // Has to come before the preselection below, which toggles: a value left over from the last
    // call would be unchosen instead.
    SelectedItems.clear();
    std::vector<GridViewItem*> rows;
    for (const FilterItem& item : MenuItems) {
        GridViewItem* row = GridView->CreateItem(item.Value, item.Template ? item.Template : FilterBikeItemTemplate);
        if (auto* button = row->Object()->GetComponentInChildren<Button>()) {
            button->OnClick.Clear();
            // The item is copied into the listener, so the row keeps working when MenuItems is
            // refilled.
            button->OnClick.Add(this, [this, item] { HandleClick(item.Value, item.Type); });
        }
        if (auto* text = row->Object()->Find<TextElement>("Text"))
            text->SetText(item.Label.toUpper());
        FilterType = item.Type;
        rows.push_back(row);
    }
    GridView->Populate(std::move(rows));
    GridView->Show(ROWS_FADE, 0);
    // Runs after the grid has its rows, since the toggle looks them up there by name. Two selected
    // items with the same value would cancel each other out.
    for (const FilterItem& item : MenuItems)
        if (item.Selected)
            ValidateSelectedItem(item.Value, item.Type);
}

void AccessoryCatalogueFilterListView::ValidateSelectedItem(const QString& aValue, const QString& aType) {
    // removeOne tells whether the value was there. From A, B a tap on A leaves B; another tap
    // gives B, A.
    const bool isSelected = !SelectedItems.removeOne(aValue);
    if (isSelected)
        SelectedItems.append(aValue);
    if (!GridView)
        return;
    for (const GridViewItem* row : GridView->GetItems()) {
        if (row->Name() != aValue)
            continue;
        if (auto* text = row->Object()->Find<TextElement>("Text"))
            text->SetColor(isSelected ? SelectedColor : aType == MODELS ? NormalModelsColor : NormalCategoriesColor);
        if (SceneObject* mark = row->Object()->Find("Select"))
            mark->SetActive(isSelected);
    }
}

void AccessoryCatalogueFilterListView::HandleClick(const QString& aValue, const QString& aType) {
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    // Toggled before the event, so a listener that reads SelectedItems sees the new choice.
    ValidateSelectedItem(aValue, aType);
    OnFilterSelect(aValue, aType);
}

void AccessoryCatalogueFilterListView::Dispose() {
    if (GridView)
        GridView->Dispose();
    _IsVisible = false;
    Object()->SetActive(false);
}

} // namespace Orvex::Bikes::View::Components
