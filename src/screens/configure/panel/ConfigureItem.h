#pragma once

#include <QString>

namespace Orvex::Bikes::View::Components {

/// An accessory as the list and the details show it.
struct ConfigureItem {
    QString ID;
    QString Title;
    QString Description;
    QString Price;         ///< Formatted; empty for nothing.
    bool IsOption = false; ///< Whether it is fitted to the current bike.
    int ChildCount = 0;
    bool IsCustomisedPart = false;
    QString PartNumber;
};

} // namespace Orvex::Bikes::View::Components
