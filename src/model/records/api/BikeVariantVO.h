#pragma once

#include "model/records/api/BikeVariantColourVO.h"

#include <optional>
#include <vector>

#include <QStringList>

namespace Orvex::Bikes::Model::VO::API {

struct BikeVariantEmissionsVO {
    QString Image;
    QString Content;
    QString Link;
};

struct BikeVariantSpecsValueVO {
    QString Id;
    QString Label;
    QString Value;
};

struct BikeVariantSpecsGroupVO {
    QString GroupId;
    QString GroupTitle;
    std::vector<BikeVariantSpecsValueVO> Table;
};

/// A variant as the bike document gives it.
struct BikeVariantVO {
    QString Id;
    QString Name;
    QString Year;
    QString Description;
    float Price = 0;
    bool EnableReservationCTA = false;

    // The rest of the service's record, which the application does not read.
    QString Copy, HandlingCost, FinanceCode;
    float Price2 = 0, Price3 = 0, VariantPrice1 = 0, VariantPrice2 = 0, VariantPrice3 = 0;
    QString TermsAndConditionsTitle, TermsAndConditionsBody;
    std::optional<BikeVariantEmissionsVO> Emissions;
    QStringList AppDefaultParts, AppDefaultAccessories;
    std::vector<BikeVariantColourVO> Colours;
    std::vector<BikeVariantSpecsGroupVO> Spec;
};

} // namespace Orvex::Bikes::Model::VO::API
