#pragma once

#include "model/records/api/AccessoryDataVO.h"

#include <vector>

namespace Orvex::Bikes::Model::VO::API {

/// One category of an accessories document.
struct AccessoryCategoryVO {
    QString IconType; ///< The category's id.
    QString IconName; ///< Its display name.
    QString FeaturedName;
    QString FullName;
    bool IsFeatured = false;
    std::vector<AccessoryDataVO> Accessories;
};

} // namespace Orvex::Bikes::Model::VO::API
