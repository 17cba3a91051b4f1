#pragma once

#include "core/dialogs/NotificationResponseHandler.h"
#include "core/dialogs/NotificationType.h"
#include "model/product/ProductDataProxy.h"

namespace Orvex::Bikes::Controller {

/// Changes one bike in place while keeping it true to the product's kits, alternates and restrictions.
///
/// It serves one request and sends no notifications: it reports through its callbacks, each of which may be empty. Ids
/// are looked up among the accessories of the current bike's variant. An open question holds a copy of the engine, so
/// the engine itself need not outlive the request.
class AccessoriesModel {
public:
    using BikePointer = std::shared_ptr<Model::VO::BikeVO>;
    using ItemPointer = std::shared_ptr<Model::VO::BikeItemVO>;
    using AccessoryPointer = std::shared_ptr<Model::VO::AccessoryVO>;
    using ColorPointer = std::shared_ptr<Model::VO::ColorMapVO>;
    using NotificationType = Core::Model::Enums::NotificationType;

    using HandleBikeItemUpdate = std::function<void(const BikePointer& aBike, const ItemPointer& aItem)>;
    using HandleBikeColorUpdate = std::function<void(const BikePointer& aBike, const ColorPointer& aColor)>;
    using HandleBikeConflict =
        std::function<void(NotificationType aType, const ItemPointer& aItem, const ItemPointer& aConflict,
                           Core::Model::VO::NotificationResponseHandler aAnswer)>;

    AccessoriesModel(BikePointer aBike, const Model::Proxies::ProductData::ProductDataProxy& aProductData);

    void TryAddItem(const QString& aID);
    void TryAddItem(const AccessoryPointer& aAccessory);
    void TryRemoveItem(const QString& aID);
    void TryRemoveItem(const AccessoryPointer& aAccessory);
    void TryChangeColor(const QString& aID);
    void TryChangeColor(const ColorPointer& aColor);

    BikePointer Bike;
    /// The item that the user asked for was fitted or removed, or a kit had to make way for it.
    HandleBikeItemUpdate OnBikeItemUpdate;
    HandleBikeColorUpdate OnBikeColorUpdate;
    /// A rule needs consent: answer true to go ahead. Without this callback every answer is yes.
    HandleBikeConflict OnBikeConflict;

private:
    /// An internal step touches only its own item, and is not reported.
    enum class Step { Requested, Internal };
    using Action = void (AccessoriesModel::*)(const AccessoryPointer&, Step);

    void TryNotification(NotificationType aType, const AccessoryPointer& aAccessory, const ItemPointer& aConflict,
                         Action aThen);
    void AddItem(const AccessoryPointer& aAccessory, Step aStep);
    void RemoveItem(const AccessoryPointer& aAccessory, Step aStep);
    void RemoveAlternate(const AccessoryPointer& aAlternate);
    ItemPointer MissingChildren(const AccessoryPointer& aKit) const;
    bool IsChildConflict(const Model::VO::AccessoryVO& aAccessory) const;
    bool IsFitted(const Model::VO::AccessoryVO& aAccessory) const { return Bike->Accessories.Contains(aAccessory); }
    AccessoryPointer Find(const QString& aID) const;

    const Model::Proxies::ProductData::ProductDataProxy* _ProductData;
};

} // namespace Orvex::Bikes::Controller
