#pragma once

#include "model/records/mapping/AssetPartVO.h"

#include <vector>

namespace Orvex::Bikes::Model::VO {

/// One entry of the line-up: the bundle that serves some variants, and its part objects.
struct AssetMapVO {
    QString AssetBundle;
    QString Model;
    QStringList Variants;
    QStringList Years; ///< The last one counts.
    std::vector<AssetPartVO> ConfigParts;
};

} // namespace Orvex::Bikes::Model::VO
