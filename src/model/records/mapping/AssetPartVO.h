#pragma once

#include <QStringList>

namespace Orvex::Bikes::Model::VO {

/// One part object of a bundle's model that can be switched on and off.
struct AssetPartVO {
    QStringList Musts;      ///< Part objects that are switched on with this one.
    QString ID;             ///< The accessory it shows; a standard part has an id of its own.
    QString PrefabName;     ///< The name of the part object.
    QStringList Replaces;   ///< Part objects that this one switches off.
    QString ModelColor;     ///< The colour asset ids it is for, separated by ";"; empty for every colour.
    bool IsDefault = false; ///< A standard part, shown without any accessory.

    bool TestColorId(const QString& aId) const { return ModelColor.isEmpty() || ModelColor.split(';').contains(aId); }
};

} // namespace Orvex::Bikes::Model::VO
