#pragma once

#include "model/records/api/BikeCategoryVariantVO.h"

#include <vector>

namespace Orvex::Bikes::Model::VO::API {

/// A model as the categories document lists it.
struct BikeCategoryModelVO {
    QString Id;
    QString Name;
    QString AppCarouselImageUrl;
    QString AppLogoImageUrl;
    QString AppThumbnailImageUrl;
    QString AppVideoUrl;
    bool AppIsNew = false;
    std::vector<BikeCategoryVariantVO> Variants;
};

} // namespace Orvex::Bikes::Model::VO::API
