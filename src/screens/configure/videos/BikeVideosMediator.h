#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/videos/BikeVideosView.h"

namespace Orvex::Bikes::View::Mediators {

/// The video gallery: a tile for each of the maker's channels, which unfolds into its videos. A video opens the player,
/// behind which the screen switches itself off.
class BikeVideosMediator : public ViewMediator<Components::BikeVideosView> {
public:
    static constexpr char NAME[] = "BikeVideosMediator";
    static constexpr char VIDEO_PREFIX[] = "VID-";
    static constexpr char CATEGORY_PREFIX[] = "CAT-";

    explicit BikeVideosMediator(Components::BikeVideosView* aMenu) : ViewMediator(NAME, aMenu, "No menu assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    using Tiles = std::vector<Components::BikeVideosView::BikeVideoItem>;

    void BindView() override;
    void HandleStateChanged(ApplicationState aState);
    void PopulateView();
    Tiles ListTiles() const;
    void EndLoading();
    void ShowView();
    void HandleButtonClick(const QString& aName);
    void ExpandCategory(const QString& aName);
    void HandleVideoItemClick(const QString& aName);
    bool IsCurrentState() const;

    /// There while the tiles' pictures are awaited; pictures that arrive after the screen was left are dropped.
    std::optional<Lifetime> _Loading;
};

} // namespace Orvex::Bikes::View::Mediators
