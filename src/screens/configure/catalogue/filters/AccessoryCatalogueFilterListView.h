#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/common/ResizeListener.h"
#include "screens/browse/grid/GridView.h"
#include "screens/configure/catalogue/SlidingPanel.h"
#include "screens/configure/catalogue/filters/FilterItem.h"

namespace Orvex::Bikes::View::Components {

/// The list of bike models under their categories, or of accessory categories, in which rows are chosen and unchosen.
///
/// Each row template has a text "Text" and a mark "Select"; those that can be chosen have a button.
class AccessoryCatalogueFilterListView : public Orvex::Bikes::View::Components::SlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER GridView)
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)
    Q_PROPERTY(Orvex::Button* backButton MEMBER BackButton)
    Q_PROPERTY(QQmlComponent* filterCategoryTemplate MEMBER FilterCategoryTemplate)
    Q_PROPERTY(QQmlComponent* filterBikeItemTemplate MEMBER FilterBikeItemTemplate)
    Q_PROPERTY(QQmlComponent* filterCategoryItemTemplate MEMBER FilterCategoryItemTemplate)
    Q_PROPERTY(QColor selectedColor MEMBER SelectedColor)
    Q_PROPERTY(QColor normalModelsColor MEMBER NormalModelsColor)
    Q_PROPERTY(QColor normalCategoriesColor MEMBER NormalCategoriesColor)

public:
    static constexpr char MODELS[] = "Models";
    static constexpr char CATEGORIES[] = "Categories";

    Components::GridView* GridView = nullptr;
    TextElement* HeaderText = nullptr;
    Button* BackButton = nullptr;
    QQmlComponent* FilterCategoryTemplate = nullptr;
    QQmlComponent* FilterBikeItemTemplate = nullptr;
    QQmlComponent* FilterCategoryItemTemplate = nullptr;
    QColor SelectedColor;
    QColor NormalModelsColor;
    QColor NormalCategoriesColor;

    /// A row was tapped: its value and type.
    Event<const QString&, const QString&> OnFilterSelect;

    /// Set before Populate.
    std::vector<FilterItem> MenuItems;
    /// The chosen values, in the order in which they were chosen.
    QStringList SelectedItems;
    /// The type of the rows last listed.
    QString FilterType;

    /// Makes the rows anew and chooses those that come chosen.
    void Populate();

    /// Chooses the value, or unchooses it if it was chosen.
    void ValidateSelectedItem(const QString& aValue, const QString& aType);
    void HandleClick(const QString& aValue, const QString& aType);
    void Dispose();

protected:
    void OnEnable() override;
    void OnDisable() override { _ResizeListener.Stop(); }

private:
    ResizeListener _ResizeListener;
};

} // namespace Orvex::Bikes::View::Components
