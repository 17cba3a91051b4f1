#pragma once

#include <QString>

namespace Orvex::Bikes::Model::VO::API {

/// One accessory of a market's accessory catalogue.
struct AccessoryCatalogueDataVO {
    QString PartNumber;
    QString Name;
    QString GlobalName;
    QString Description;
    QString ThumbnailUrl;
    bool NoThumb = true; ///< There is no picture, or only the service's placeholder.
    float Price = 0;
    float InstallationPrice = 0;
};

} // namespace Orvex::Bikes::Model::VO::API
