#pragma once

#include "model/collections/OrderedMap.h"
#include "model/enums/BikeCategory.h"
#include "model/records/api/BikeCategoryVO.h"
#include "platform/storage/Json.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {

using CategoryTable = OrderedMap<View::Enums::BikeCategory, std::shared_ptr<VO::API::BikeCategoryVO>>;

/// The range of a market, without the models that have no variant. Throws when a value is of the wrong kind.
CategoryTable ReadCategoriesDocument(const Json& aDocument);

} // namespace Orvex::Bikes::Model::Proxies::ProductData
