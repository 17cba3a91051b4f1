#pragma once

#include "model/records/api/BikeCategoryModelVO.h"

namespace Orvex::Bikes::Model::VO::API {

/// One category of a market's range.
struct BikeCategoryVO {
    QString Id; ///< In upper case.
    QString Name;
    QString Description;
    QString AppName;
    QString AppCarouselImageUrl;
    QString AppIconImageUrl;
    std::vector<BikeCategoryModelVO> Bikes;
};

} // namespace Orvex::Bikes::Model::VO::API
