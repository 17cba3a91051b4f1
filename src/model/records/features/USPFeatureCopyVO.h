#pragma once

#include <QStringList>

namespace Orvex::Bikes::Model::VO {

/// One text of the feature close-ups.
struct USPFeatureCopyVO {
    QStringList Locales; ///< The markets it is for.
    QString Key;
    QString Value;
};

} // namespace Orvex::Bikes::Model::VO
