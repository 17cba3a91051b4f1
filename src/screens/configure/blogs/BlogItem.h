#pragma once

#include <QString>

namespace Orvex {
class ImageElement;
}

namespace Orvex::Bikes::View::Components {

class GridViewItem;

/// One entry of the blogs screen, and the card that shows it once the list is filled.
struct BlogItem {
    QString ID;
    QString Title;
    QString Date;
    QString Body;
    QString ImageUrl;
    bool ThumbLoaded = false;
    ImageElement* Image = nullptr;
    GridViewItem* RefItem = nullptr;
};

} // namespace Orvex::Bikes::View::Components
