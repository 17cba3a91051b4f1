#pragma once

#include <QStringList>

namespace Orvex::Bikes::Model::VO::API {

/// An accessory as the accessories document gives it.
struct AccessoryDataVO {
    QString PartNumber;
    QString AssetId;
    QString Name;
    QString GlobalName;
    QString Description;
    QString ThumbnailUrl;
    float Price = 0;
    float InstallationPrice = 0;
    bool IsFeatured = false;
    bool HideFromAccessoryList = false;
    bool IsCustomized = false;
    QStringList AppDefaultPartsToHide;
    QStringList IncompatibleAccessories;
    QStringList RequiredAccessories;
    QStringList BundledAccessories;
    QStringList IncompatibleVariants;
    QStringList CompatibleColours;

    // The rest of the service's record, which the application does not read.
    bool MostPopular = false;
    QStringList DefaultPartsToHide, ImageAngles;
};

} // namespace Orvex::Bikes::Model::VO::API
