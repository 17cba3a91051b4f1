#pragma once

#include "screens/browse/common/Thumbnails.h"
#include "screens/browse/common/ViewMediator.h"
#include "screens/browse/tiles/ExpandingTilesView.h"

namespace Orvex::Bikes::View::Mediators {

/// The mediator of a screen of picture tiles. The activity indicator stays up while the tiles' pictures are awaited,
/// and pictures that arrive after the screen was left are dropped.
template <class TView>
class TilesMediator : public ViewMediator<TView> {
protected:
    using Tiles = std::vector<Components::ExpandingTilesView::TileItem>;
    using ViewMediator<TView>::ViewMediator;

    /// Shows the view once it holds its tiles.
    virtual void ShowView() = 0;

    /// Empties the view, and fills it with aTiles once their pictures are in.
    void LoadTiles(Tiles aTiles) {
        this->_View->MenuItems.clear();
        this->_View->Object()->SetActive(true);
        if (aTiles.empty())
            return ShowView();
        _Loading.emplace();
        this->SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, this->MediatorName());
        Components::LoadThumbnails(*this->TheTexturesProxy(), std::move(aTiles))
            .Then(_Loading->Guard([this](const Tiles& aLoaded) {
                this->_View->MenuItems = aLoaded;
                ShowView();
            }));
    }

    void EndLoading() {
        if (!_Loading)
            return;
        _Loading.reset();
        this->SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, this->MediatorName());
    }

private:
    /// There while the pictures are awaited.
    std::optional<Lifetime> _Loading;
};

} // namespace Orvex::Bikes::View::Mediators
