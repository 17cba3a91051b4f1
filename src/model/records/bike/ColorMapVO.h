#pragma once

#include <QString>

namespace Orvex::Bikes::Model::VO {

/// One colour of a variant. Colours compare by identity.
struct ColorMapVO {
    float Price = 0; ///< On top of the variant's.
    QString VariantID;
    QString ID;
    QString AssetID; ///< The colour's id in the asset mapping.
    QString SwatchUrl;
    QString Name;
};

} // namespace Orvex::Bikes::Model::VO
