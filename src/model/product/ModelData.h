#pragma once

#include "model/records/api/BikeModelVO.h"
#include "model/records/bike/AccessoryCategoryItemVO.h"
#include "model/records/bike/BikeVO.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {

using VariantTable = OrderedMap<QString, std::shared_ptr<VO::VariantVO>>;
using AccessoryTable = OrderedMap<QString, std::shared_ptr<VO::AccessoryVO>>;
using ColourList = std::vector<std::shared_ptr<VO::ColorMapVO>>;

struct VariantAccessories {
    AccessoryTable Table;
    std::vector<VO::AccessoryCategoryItemVO> Categories;
};

/// All that the documents of one model yield. It is built aside, and the product data takes it over only when whole.
struct ModelData {
    std::shared_ptr<VO::API::BikeModelVO> Model = std::make_shared<VO::API::BikeModelVO>();
    VariantTable Variants;                               ///< Those that have a 3D model.
    OrderedMap<QString, ColourList> Colours;             ///< By variant id, for every variant.
    OrderedMap<QString, VariantAccessories> Accessories; ///< By variant id.
};

} // namespace Orvex::Bikes::Model::Proxies::ProductData
