#pragma once

#include "model/base/BaseProxy.h"
#include "model/catalogue/AccessoryCatalogue.h"

namespace Orvex::Bikes::Model::Proxies {

/// Loads and holds the accessory catalogue of one market.
class AccessoryCatalogueProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "AccessoryCatalogueProxy";
    /// The activity indicator's requester while the catalogue loads. The screen that asks raises it and lowers it when
    /// the catalogue is in; it is lowered here when the load comes to nothing, and raised again for a retry.
    static constexpr char ACTIVITY[] = "AC";

    AccessoryCatalogueProxy() : BaseProxy(NAME) {}

    /// Drops what is held at once. Ends with ACCESSORY_CATALOGUE_DATA_LOADED or with an error dialog.
    void LoadData(const QString& aLocale);
    void ClearData();
    bool IsLoaded(const QString& aLocale) const { return _LoadedLocale == aLocale; }

    /// By icon type, in document order.
    const AccessoryCatalogue::CategoryTable& GetCategories() const { return _Catalogue.Categories(); }
    float MinPrice() const { return _Catalogue.MinPrice(); }
    float MaxPrice() const { return _Catalogue.MaxPrice(); }
    bool HasPrices() const { return !std::isnan(MinPrice()) && !std::isnan(MaxPrice()); }

    /// See AccessoryCatalogue::Filter.
    AccessoryCatalogue::AccessoryList
    GetFilteredAccessories(const QStringList& aBikeIds, const QStringList& aCategories, Vector2 aPriceRange) const {
        return _Catalogue.Filter(aBikeIds, aCategories, aPriceRange);
    }

private:
    AccessoryCatalogue _Catalogue;
    std::optional<QString> _LoadedLocale;
};

} // namespace Orvex::Bikes::Model::Proxies
