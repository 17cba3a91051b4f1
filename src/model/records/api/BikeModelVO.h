#pragma once

#include "model/collections/OrderedMap.h"
#include "model/records/api/AccessoryCategoryVO.h"
#include "model/records/api/BikeUspVO.h"
#include "model/records/api/BikeVariantVO.h"

namespace Orvex::Bikes::Model::VO::API {

/// One bike document with the accessories documents of its variants.
struct BikeModelVO {
    QString Id;
    QString Name;
    std::vector<BikeVariantVO> Variants;                                       ///< Also those that have no 3D model.
    OrderedMap<QString, std::vector<AccessoryCategoryVO>> AccessoryCategories; ///< By variant id.
    std::vector<BikeUspVO> Usps;

    // The rest of the service's record, which the application does not read.
    QString Logo, Background;
};

} // namespace Orvex::Bikes::Model::VO::API
