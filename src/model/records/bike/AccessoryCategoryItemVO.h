#pragma once

#include <QString>

namespace Orvex::Bikes::Model::VO {

/// One entry of a variant's list of accessory categories.
struct AccessoryCategoryItemVO {
    QString CatergoryID;
    QString CategoryName;
};

} // namespace Orvex::Bikes::Model::VO
