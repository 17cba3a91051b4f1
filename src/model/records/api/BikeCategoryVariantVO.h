#pragma once

#include <QString>

namespace Orvex::Bikes::Model::VO::API {

/// A variant as the categories document lists it.
struct BikeCategoryVariantVO {
    QString Id;
    QString Name;
    QString Year;
};

} // namespace Orvex::Bikes::Model::VO::API
