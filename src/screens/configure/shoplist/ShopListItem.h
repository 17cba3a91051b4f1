#pragma once

#include <QString>

namespace Orvex::Bikes::View::Components::ShopList {

/// One row of the shop list: an accessory, or the colour.
struct ShopListItem {
    QString Title;
    QString Price;         ///< Formatted; empty for nothing.
    bool IsOption = false; ///< Whether the accessory is on the current bike.
    QString ID;
    bool IsBundled = false; ///< Whether it comes with a kit that is also in the list.
    bool IsCustomized = false;
    bool IsColor = false;
    QString PartNumber;
};

} // namespace Orvex::Bikes::View::Components::ShopList
