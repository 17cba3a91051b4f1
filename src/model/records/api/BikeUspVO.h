#pragma once

#include <QStringList>

namespace Orvex::Bikes::Model::VO::API {

/// A feature (unique selling point) as the bike document gives it.
struct BikeUspVO {
    QString Id;
    QString Title;
    QString Description;
    QString TextPosition;
    QString Camera; ///< The name of a camera template.
    int Index = 0;
    QStringList Variants; ///< Ids of the variants that have the feature.
};

} // namespace Orvex::Bikes::Model::VO::API
