#pragma once

#include <QStringList>

namespace Orvex::Bikes::Model::VO::API {

/// One category of a market's accessory catalogue.
struct AccessoryCatalogueCategoryVO {
    QString IconType; ///< The category's id, and the key of its icon.
    QString IconName;
    QString FeaturedName;
    QString FullName;
    bool IsFeatured = false;
    QStringList PartNumbers; ///< Each once, in document order.
};

} // namespace Orvex::Bikes::Model::VO::API
