#pragma once

#include <QStringList>

namespace Orvex::Bikes::Model::VO {

/// A configurable item with its price and its restrictions. Items compare by identity.
struct BikeItemVO {
    QString ID;
    QString Name;
    QString Description; ///< The text that the conflict dialogs quote.
    QString Remark;      ///< The longer description.
    float Price = 0;
    bool IsCustomized = false;
    QStringList Alternates;         ///< Ids of the items that cannot be fitted together with this one.
    QStringList ColorIDs;           ///< The colours it fits: all when the list or its first entry is empty.
    QStringList VariantRestriction; ///< The variants it does not fit.

    bool IsColourGood(const QString& aColourID) const {
        return ColorIDs.isEmpty() || ColorIDs.front().isEmpty() || ColorIDs.contains(aColourID);
    }
    bool IsVariantGood(const QString& aVariantName) const { return !VariantRestriction.contains(aVariantName); }

    /// Price and stock-keeping unit are the same in every market and colour.
    bool IsPriceGood(const QString& /*aMarket*/, const QString& /*aColourID*/) const { return true; }
    float GetPrice() const { return Price; }
    QString GetSKU(const QString& /*aColourID*/ = {}) const { return ID; }
};

} // namespace Orvex::Bikes::Model::VO
