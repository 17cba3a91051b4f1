#pragma once

#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterButtonsView.h"
#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterOptionsView.h"

namespace Orvex::Bikes::View::Components {

/// The first page of the filter popup: the result count, the chips of the active filters with a button that clears
/// them all, and the buttons that lead to the filters, which move down below the chips.
class AccessoryCatalogueFilterMenuView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::AccessoryCatalogueFilterButtonsView* filterButtons MEMBER FilterButtons)
    Q_PROPERTY(Orvex::Bikes::View::Components::AccessoryCatalogueFilterOptionsView* filterOptions MEMBER FilterOptions)
    Q_PROPERTY(Orvex::Button* closeButton MEMBER CloseButton)
    Q_PROPERTY(Orvex::Button* clearButton MEMBER ClearButton)
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)
    Q_PROPERTY(Orvex::TextElement* resultsText MEMBER ResultsText)
    Q_PROPERTY(Orvex::TextElement* clearAllText MEMBER ClearAllText)

public:
    AccessoryCatalogueFilterButtonsView* FilterButtons = nullptr;
    AccessoryCatalogueFilterOptionsView* FilterOptions = nullptr;
    Button* CloseButton = nullptr;
    Button* ClearButton = nullptr;
    TextElement* HeaderText = nullptr;
    TextElement* ResultsText = nullptr;
    TextElement* ClearAllText = nullptr;

    /// The name of the filter button.
    Event<const QString&> OnFilterSelect;
    /// The chip that was tapped.
    Event<const FilterOptionItem&> OnFilterDelete;
    Event<> OnClearAll;
    Event<> OnCloseClick;

    /// Chips for the options, models first, then categories, then the price bounds.
    void PopulateFilterOptions(std::vector<FilterOptionItem> aOptions);

    void SetResultCount(int aCount);
    void SetResultsLabel(const QString& aResultsLabel);
    void Dispose();

protected:
    void OnStart() override;

private:
    void RefreshResults();

    int _ResultCount = -1;
    QString _ResultLabel;
    std::vector<FilterOptionItem> _FilterOptions;
};

} // namespace Orvex::Bikes::View::Components
