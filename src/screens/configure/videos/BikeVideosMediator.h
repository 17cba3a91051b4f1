#pragma once

#include "screens/browse/tiles/TilesMediator.h"
#include "screens/configure/videos/BikeVideosView.h"

namespace Orvex::Bikes::View::Mediators {

/// The video gallery: a tile for each of the maker's channels, which unfolds into its videos. A video opens the player,
/// behind which the screen switches itself off.
class BikeVideosMediator : public TilesMediator<Components::BikeVideosView> {
public:
    static constexpr char NAME[] = "BikeVideosMediator";
    static constexpr char VIDEO_PREFIX[] = "VID-";
    static constexpr char CATEGORY_PREFIX[] = "CAT-";

    explicit BikeVideosMediator(Components::BikeVideosView* aMenu) : TilesMediator(NAME, aMenu, "No menu assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void HandleStateChanged(ApplicationState aState);
    Tiles ListTiles() const;
    void ShowView() override;
    void HandleButtonClick(const QString& aName);
    void ExpandCategory(const QString& aName);
    void HandleVideoItemClick(const QString& aName);
    bool IsCurrentState() const;
};

} // namespace Orvex::Bikes::View::Mediators
