#pragma once

#include <QString>

namespace Orvex::Bikes::Model::VO {

/// One market that the product service offers.
struct RegionVO {
    /// The market's code, which also names the language of its texts and the culture of its prices.
    QString Locale;
    QString Name;
    QString AppName;
};

} // namespace Orvex::Bikes::Model::VO
