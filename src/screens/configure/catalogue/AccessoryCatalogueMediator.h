#pragma once

#include "model/records/api/AccessoryCatalogueDataVO.h"
#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/catalogue/AccessoryCatalogueView.h"

namespace Orvex::Bikes::View::Mediators {

/// The accessory catalogue of the market: it loads it, keeps the view's filters, shows a page of what matches and
/// fetches the thumbnails of that page one after another. Every entry starts without filters.
class AccessoryCatalogueMediator : public ViewMediator<Components::AccessoryCatalogueView> {
public:
    static constexpr char NAME[] = "AccessoryCatalogueMediator";
    /// The most cards on the screen; the count covers all matches.
    static constexpr int PAGE_SIZE = 50;

    explicit AccessoryCatalogueMediator(Components::AccessoryCatalogueView* aView)
        : ViewMediator(NAME, aView, "No AccessoryCatalogueView assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    using FilterOptionItem = Components::FilterOptionItem;

    void BindView() override;
    void BindFilters();
    void LoadData();
    void ShowPriceFilter();
    void PopulateView(bool aViewStart);
    Components::AccessoryItem DescribeAccessory(const Model::VO::API::AccessoryCatalogueDataVO& aAccessory) const;
    void LoadThumbs();

    void HandleButtonClick(const QString& aName);
    void HandleDisclaimerClick();
    void HandlePartSelect(const QString& aPartNumber);

    void OnFilterSelect(const QString& aName);
    void PopulateFilterList(const QString& aType);
    std::vector<Components::FilterItem> ListModels();
    std::vector<Components::FilterItem> ListCategories();
    void PopulatePriceFilter();
    void UpdateFilterList(bool aCloseAll);
    void OnViewItems();
    void PopulateFilterOptions();
    void OnFilterDelete(const FilterOptionItem& aOption);
    void OnClearAll();
    void ClearFilters();
    QString LabelOf(const QString& aFilterId) const;

    /// Of all accessories that match the filters.
    int _ItemCount = 0;
    /// The labels of the filters, by id, from the lists shown in the current language.
    std::map<QString, QString> _FilterLabels;
    /// Ends the chain of thumbnail requests of a population that has been replaced.
    Lifetime _Thumbs;
};

} // namespace Orvex::Bikes::View::Mediators
