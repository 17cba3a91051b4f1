#pragma once

#include <QString>

namespace Orvex::Bikes::Model::VO::API {

/// A colour as the bike document gives it; it is turned into a ColorMapVO while the document is read.
struct BikeVariantColourVO {
    QString Id;
    QString Name;
    QString Swatch;
    QString BikeThumb;
    QString SimpleImage;
    QString AppColourCode;
    float Price = 0;
};

} // namespace Orvex::Bikes::Model::VO::API
