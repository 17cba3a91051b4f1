#pragma once

#include "screens/browse/tiles/TileExpandView.h"

namespace Orvex::Bikes::View::Components {

/// The videos of the unfolded category of the bike videos screen, under a copy of its tile.
class BikeVideosExpandView : public Orvex::Bikes::View::Components::TileExpandView {
    Q_OBJECT
    QML_ELEMENT

public:
    struct BikeVideoItem {
        /// "VID-" and the video's id.
        QString ID;
        QString Label;
        QString ImageUrl;
        /// As the media document gives it.
        QString Duration;
        QImage Icon;
    };

    std::vector<BikeVideoItem> MenuItems;

    void Populate() override;
};

} // namespace Orvex::Bikes::View::Components
