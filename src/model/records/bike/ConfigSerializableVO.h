#pragma once

#include "model/records/bike/BikeVO.h"

namespace Orvex::Bikes::Model::VO {

/// The saved form of a bike.
struct ConfigSerializableVO {
    static ConfigSerializableVO FromBike(const BikeVO& aBike);
    /// Whatever the text lacks, or holds as the wrong kind of value, stays empty.
    static ConfigSerializableVO FromText(const QString& aText);

    /// One compact JSON object with the members in the order below.
    QString ToText() const;

    QString VariantID;
    QString ColorID;
    QStringList AccessoryIDs;
    QString ModelID;
};

} // namespace Orvex::Bikes::Model::VO
