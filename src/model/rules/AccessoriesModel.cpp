/*
 * Fits, removes and recolours items on one shared bike. The Try methods first drop requests that
 * have nothing to change, then either act at once or put a question whose yes runs the same
 * private step. A requested step spreads to linked kits, children and alternates, while an
 * internal step changes just the item it is given, so links that run both ways between kits and
 * children cannot send it in circles. The update for the requested item goes out last, once its
 * linked items have been dealt with.
 */
#include "model/rules/AccessoriesModel.h"

#include "baselib/logging/DebugLogger.h"

namespace Orvex::Bikes::Controller {
namespace {

using namespace Model::VO;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

/// A shared pointer to a kit or child of an accessory, which lives in the same store.
std::shared_ptr<AccessoryVO> Linked(const std::shared_ptr<AccessoryVO>& aAccessory, AccessoryVO* aLink) {
    // The aliasing constructor shares aAccessory's ownership count but points at aLink, so no
    // second owner arises that would delete a record the store already owns.
    return {aAccessory, aLink};
}

} // namespace

AccessoriesModel::AccessoriesModel(BikePointer aBike, const Model::Proxies::ProductData::ProductDataProxy& aProductData)
    : Bike(std::move(aBike)), _ProductData(&aProductData) {}

void AccessoriesModel::TryAddItem(const QString& aID) {
    TryAddItem(Find(aID));
}

void AccessoriesModel::TryAddItem(const AccessoryPointer& aAccessory) {
    if (!aAccessory || IsFitted(*aAccessory))
        return;
    if (const ItemPointer missing = MissingChildren(aAccessory))
        TryNotification(NotificationType::AddDependency, aAccessory, missing, &AccessoriesModel::AddItem);
    else
        AddItem(aAccessory, Step::Requested);
}

void AccessoriesModel::TryRemoveItem(const QString& aID) {
    TryRemoveItem(Find(aID));
}

void AccessoriesModel::TryRemoveItem(const AccessoryPointer& aAccessory) {
    if (!aAccessory || !IsFitted(*aAccessory))
        return;
    if (IsChildConflict(*aAccessory))
        TryNotification(NotificationType::RemoveChildren, aAccessory, nullptr, &AccessoriesModel::RemoveItem);
    else
        RemoveItem(aAccessory, Step::Requested);
}

void AccessoriesModel::TryChangeColor(const QString& aID) {
    TryChangeColor(_ProductData->GetColor(aID, Bike->Variant->ID));
}

void AccessoriesModel::TryChangeColor(const ColorPointer& aColor) {
    const auto* colours = _ProductData->GetColoursByVariant(Bike->Variant->ID);
    // Colours are matched by pointer, not by id, so aColor has to be the very record in the
    // variant's list.
    if (aColor == Bike->Color || !colours || std::ranges::find(*colours, aColor) == colours->end())
        return;
    // The loop runs over a copy because RemoveItem changes the bike's own set. These steps are
    // internal, so items that do not go with the new colour leave without a report of their own.
    for (const AccessoryPointer& fitted : AccessorySet(Bike->Accessories))
        if (!fitted->IsColourGood(aColor->ID))
            RemoveItem(fitted, Step::Internal);
    Bike->Color = aColor;
    if (OnBikeColorUpdate)
        OnBikeColorUpdate(Bike, aColor);
}

void AccessoriesModel::TryNotification(NotificationType aType, const AccessoryPointer& aAccessory,
                                       const ItemPointer& aConflict, Action aThen) {
    // The copied engine shares the bike through its pointer, so a late yes changes that same bike
    // as it stands by then. The product data is held by a plain pointer and must outlive the
    // question.
    auto answer = [engine = *this, aAccessory, aThen](bool aIsYes) mutable {
        if (aIsYes)
            (engine.*aThen)(aAccessory, Step::Requested);
    };
    if (OnBikeConflict)
        OnBikeConflict(aType, aAccessory, aConflict, std::move(answer));
    else
        answer(true);
}

void AccessoriesModel::AddItem(const AccessoryPointer& aAccessory, Step aStep) {
    const bool isRequested = aStep == Step::Requested;
    for (const QString& id : std::as_const(aAccessory->Alternates))
        if (const AccessoryPointer alternate = _ProductData->GetAccessory(id); alternate && isRequested)
            RemoveAlternate(alternate);
    if (isRequested)
        for (AccessoryVO* child : aAccessory->Accessories)
            AddItem(Linked(aAccessory, child), Step::Internal);

    // The item itself comes last, after its alternates have left and its children have been added,
    // so the callback finds those changes already made.
    const bool wasAdded = Bike->Suits(*aAccessory) && Bike->Accessories.Add(aAccessory);
    if (wasAdded && isRequested && OnBikeItemUpdate)
        OnBikeItemUpdate(Bike, aAccessory);
}

void AccessoriesModel::RemoveItem(const AccessoryPointer& aAccessory, Step aStep) {
    const bool wasFitted = Bike->Accessories.Remove(*aAccessory);
    // This part runs even if the item was not fitted, which RemoveAlternate relies on. Example:
    // kit K has children A and B. Removing A takes K off as well but leaves B, and the one report
    // names A.
    if (aStep == Step::Requested) {
        for (AccessoryVO* kit : aAccessory->Dependants)
            RemoveItem(Linked(aAccessory, kit), Step::Internal);
        for (AccessoryVO* child : aAccessory->Accessories)
            RemoveItem(Linked(aAccessory, child), Step::Internal);
    }
    if (!wasFitted)
        return;
    DebugLogger::Log("-->Remove item : " + aAccessory->Description);
    if (aStep == Step::Internal)
        return;
    DebugLogger::Log("--------->Finished Remove!");
    if (OnBikeItemUpdate)
        OnBikeItemUpdate(Bike, aAccessory);
}

// Every kit that holds the alternate takes its children along, whether or not the kit itself is fitted.
void AccessoriesModel::RemoveAlternate(const AccessoryPointer& aAlternate) {
    for (AccessoryVO* kit : aAlternate->Dependants)
        RemoveItem(Linked(aAlternate, kit), Step::Requested);
    // Usually a no-op when a kit above has already taken the alternate along as its child; it
    // matters for an alternate that belongs to no kit.
    RemoveItem(aAlternate, Step::Internal);
}

/// What the user must agree to before the kit is fitted: its only child, or a record that lists several. Null when
/// there is nothing to ask.
AccessoriesModel::ItemPointer AccessoriesModel::MissingChildren(const AccessoryPointer& aKit) const {
    const auto& children = aKit->Accessories;
    // The first child decides for the whole kit: once it is fitted, no question is asked.
    if (children.empty() || IsFitted(*children.front()))
        return nullptr;
    if (children.size() == 1)
        return Linked(aKit, children.front());

    // Bundled children are left out of the question. With A, B and C unfitted and B bundled, the
    // summary reads "A, C" by their descriptions; if all are bundled, there is no question.
    QStringList missing;
    for (const AccessoryVO* child : children)
        if (!IsFitted(*child) && !aKit->BundledAccessories.contains(child->ID))
            missing.append(child->Description);
    if (missing.isEmpty())
        return nullptr;
    const auto summary = std::make_shared<AccessoryVO>();
    summary->Description = missing.join(", ");
    return summary;
}

bool AccessoriesModel::IsChildConflict(const AccessoryVO& aAccessory) const {
    return std::ranges::any_of(aAccessory.Accessories, [this](const AccessoryVO* aChild) { return IsFitted(*aChild); });
}

AccessoriesModel::AccessoryPointer AccessoriesModel::Find(const QString& aID) const {
    const auto* accessories = _ProductData->GetAccessories();
    return accessories ? accessories->Get(aID) : nullptr;
}

} // namespace Orvex::Bikes::Controller
