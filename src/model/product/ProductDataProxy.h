#pragma once

#include "model/base/BaseProxy.h"
#include "model/product/CategoriesDocument.h"
#include "model/product/ModelData.h"
#include "model/records/api/BikeRangeVO.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {

/// The range of the market in force, and the variants, colours and accessories of the models selected so far.
///
/// In the queries an empty model or variant id stands for the current bike's. A plain pointer in an answer is null when
/// nothing is held, and points into the held data: use it at once, do not keep it.
class ProductDataProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "ProductDataProxy";
    /// The activity indicator's requester while a model loads. Whoever calls LoadBikeData raises it; it is lowered here
    /// only when the load comes to nothing.
    static constexpr char MODEL_ACTIVITY[] = "MC";

    using ModelTable = OrderedMap<QString, std::shared_ptr<VO::API::BikeModelVO>>;

    ProductDataProxy() : BaseProxy(NAME) {}

    /// Loads the market's range, which replaces all held data. Ends with PRODUCT_DATA_LOADED or an error dialog.
    void LoadData(const QString& aLocale);
    /// Loads a model and the accessories of the given variants. Ends with BIKE_MODEL_DATA_LOADED or an error dialog.
    void LoadBikeData(const QString& aBikeId, const QStringList& aValidVariantIds);
    /// Drops the held data, the list of models on offer and the current bike.
    void ClearData();

    bool Loaded() const { return _Loaded; }
    const CategoryTable& BikeCategories() const { return _BikeCategories; }
    const ModelTable& BikeModels() const { return _BikeModels; }
    const std::vector<VO::API::BikeRangeVO>& BikeRanges() const { return _BikeRanges; }
    const OrderedMap<QString, ColourList>& ColorList() const { return _ColorList; }

    /// The ids of the models whose accessories are held.
    QStringList GetModels() const;
    std::vector<VO::API::BikeCategoryModelVO> GetBikesByCategory(const QString& aCategoryID) const;
    std::shared_ptr<VO::API::BikeCategoryVO> GetCategoryByID(const QString& aCategoryID) const;
    const VO::API::BikeRangeVO* GetRangeByBikeID(const QString& aBikeID) const;

    const VariantTable* GetVariants(const QString& aModelId = {}) const;
    std::shared_ptr<VO::VariantVO> GetVariant(const QString& aID, const QString& aModelId = {}) const;
    std::shared_ptr<VO::VariantVO> GetDefaultVariant(const QString& aModelId = {}) const;

    const ColourList* GetColoursByVariant(const QString& aVariantId = {}) const;
    /// The variant's first colour when it has none with that id.
    std::shared_ptr<VO::ColorMapVO> GetColor(const QString& aColorID, const QString& aVariantID) const;
    std::shared_ptr<VO::ColorMapVO> GetDefaultColor(const VO::VariantVO& aVariant) const;
    /// Null stands for the current bike's variant.
    ColourList GetValidColorsByVariant(const std::shared_ptr<VO::VariantVO>& aVariant = {}) const;
    ColourList GetColoursByModel(const QString& aModelId = {}) const;
    bool IsVariantColorConfigurable() const;

    const AccessoryTable* GetAccessories(const QString& aModelId = {}, const QString& aVariantId = {}) const;
    std::shared_ptr<VO::AccessoryVO> GetAccessory(const QString& aID, const QString& aModelId = {},
                                                  const QString& aVariantId = {}) const;
    const std::vector<VO::AccessoryCategoryItemVO>* GetAccessoryCategoryIDs(const QString& aModelId = {},
                                                                            const QString& aVariantId = {}) const;
    /// Whether the model has accessories for the current bike's variant.
    bool IsModelConfigurable(const QString& aModel = {}) const { return GetAccessories(aModel); }

private:
    struct ModelLoad;

    void LoadModelDocument(const std::shared_ptr<ModelLoad>& aLoad, DocumentRequest aRequest);
    void LoadAccessories(const std::shared_ptr<ModelLoad>& aLoad);
    void FinishModelLoad(ModelLoad& aLoad);
    void TakeOver(ModelData aData);

    QString ModelOrCurrent(const QString& aModelId) const;
    QString VariantOrCurrent(const QString& aVariantId) const;
    const VariantAccessories* FindAccessories(const QString& aModelId, const QString& aVariantId) const;

    bool _Loaded = false;
    bool _Initialized = false;
    CategoryTable _BikeCategories;
    ModelTable _BikeModels;
    std::vector<VO::API::BikeRangeVO> _BikeRanges;
    OrderedMap<QString, VariantTable> _VariantMap;
    OrderedMap<QString, ColourList> _ColorList;
    OrderedMap<QString, OrderedMap<QString, VariantAccessories>> _AccessoryMap;
};

} // namespace Orvex::Bikes::Model::Proxies::ProductData
