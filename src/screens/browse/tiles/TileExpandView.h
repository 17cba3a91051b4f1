#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "core/loading/TexturesProxy.h"
#include "model/base/ConsumerFacade.h"
#include "screens/browse/common/Thumbnails.h"
#include "screens/browse/grid/GridView.h"

namespace Orvex::Bikes::View::Components {

/// The panel in which one tile of an ExpandingTilesView unfolds into a list of sub-tiles. A click on the tile itself
/// is reported as COLLAPSE.
class TileExpandView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER Grid)
    Q_PROPERTY(Orvex::Element* container MEMBER Container)

public:
    static constexpr char COLLAPSE[] = "collapse";

    TileExpandView() { _FadeEnabled = false; }

    GridView* Grid = nullptr;
    /// Holds the grid.
    Element* Container = nullptr;
    /// The copy of the unfolded tile, which this view destroys; null while folded.
    Element* Tile = nullptr;

    /// Fetches the sub-tiles' pictures, and shows the view when they are there.
    virtual void Populate() = 0;
    void Dispose();

    void Show(float aDuration, float aStartDelay) override;
    void HandleButtonClick(const QString& aName) override;

protected:
    /// Populate for records with an `ID`, an `ImageUrl` and an `Icon`; aFill puts one into its sub-tile.
    template <class Item>
    void PopulateWith(const std::vector<Item>& aItems, void (*aFill)(const SceneObject& aSubTile, const Item& aItem)) {
        _Loading.RenewLifetime();
        auto* textures = FindProxy<Core::Model::Proxies::Loading::TexturesProxy>();
        if (!textures)
            return;
        LoadThumbnails(*textures, aItems).Then(_Loading.Guard([this, aFill](const std::vector<Item>& aLoaded) {
            std::vector<GridViewItem*> subTiles;
            for (const Item& item : aLoaded)
                aFill(*subTiles.emplace_back(Grid->CreateItem(item.ID))->Object(), item);
            ShowSubTiles(std::move(subTiles));
        }));
    }

private:
    void ShowSubTiles(std::vector<GridViewItem*> aSubTiles);

    Lifetime _Loading;
};

} // namespace Orvex::Bikes::View::Components
