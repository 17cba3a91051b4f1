#pragma once

#include "model/records/features/FeatureVO.h"

#include <vector>

namespace Orvex::Bikes::Model::VO {

/// One variant of a model. Variants compare by identity.
struct VariantVO {
    QString Model;
    QString ID;
    float Price = 0;
    std::vector<FeatureVO> Features;
    QString Variant; ///< The name that the accessory rules and the shop list test against variant restrictions.
    QString Name;
    QString Year;
    QString Title;
    bool EnableReservationCTA = false;
};

} // namespace Orvex::Bikes::Model::VO
