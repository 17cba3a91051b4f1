#pragma once

#include "screens/browse/tiles/TileExpandView.h"

namespace Orvex::Bikes::View::Components {

/// The categories of an unfolded tile of the range screen.
class RangeSelectExpandView : public Orvex::Bikes::View::Components::TileExpandView {
    Q_OBJECT
    QML_ELEMENT

public:
    struct CategorySelectItem {
        QString ID;
        QString Label;
        int Count = 0;
        QString ImageUrl;
        QImage Icon;
    };

    std::vector<CategorySelectItem> MenuItems;

    void Populate() override;
};

} // namespace Orvex::Bikes::View::Components
