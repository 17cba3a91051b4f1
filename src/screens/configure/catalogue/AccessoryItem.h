#pragma once

#include "platform/ui/ImageElement.h"
#include "screens/browse/grid/GridViewItem.h"

#include <QPointer>

namespace Orvex::Bikes::View::Components {

/// One card of the accessory catalogue.
struct AccessoryItem {
    QString PartNumber; ///< With its caption; also the name of the card.
    QString Label;
    QString Description;
    QString Price; ///< Formatted; empty for none.
    QString ImageUrl;
    bool ThumbLoaded = false; ///< The request for the thumbnail has ended, either way.
    QPointer<ImageElement> Image;
    QPointer<GridViewItem> RefItem;
    bool IsCustomisedPart = false; ///< The catalogue marks none.
};

} // namespace Orvex::Bikes::View::Components
