#pragma once

#include <QStringList>

namespace Orvex::Bikes::Model::VO::API {

/// A range of models. The product service publishes none at present.
struct BikeRangeVO {
    QString Id;
    QString Name;
    QString Description;
    QString AppName;
    QString AppCarouselImageUrl;
    QStringList Bikes; ///< Model ids.
};

} // namespace Orvex::Bikes::Model::VO::API
