#pragma once

#include <QString>

namespace Orvex::Bikes::View::Components {

/// One entry of the variant strip.
struct BikeSelectionVO {
    QString Name; ///< What its button is named and reports.
    QString Label;
    QString Price;
    bool IsActive = false; ///< Whether it gets a button.
};

} // namespace Orvex::Bikes::View::Components
