#pragma once

#include "model/records/api/BikeCategoryModelVO.h"
#include "screens/browse/bikes/BikeSelectView.h"
#include "screens/browse/bikes/ModelDownloader.h"
#include "screens/browse/common/ViewMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// The bike grid of the chosen category: it downloads and removes models, and opens the one that the user picks.
class BikeSelectMediator : public ViewMediator<Components::BikeSelectView> {
public:
    static constexpr char NAME[] = "BikeSelectMediator";

    explicit BikeSelectMediator(Components::BikeSelectView* aMenu) : ViewMediator(NAME, aMenu, "No menu assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    using Cards = std::vector<Components::BikeSelectItem>;

    void BindView() override;
    void PopulateView(bool aAnimate);
    Components::BikeSelectItem DescribeBike(const Model::VO::API::BikeCategoryModelVO& aBike) const;
    void EndLoading();
    void Leave();
    void RefreshDownloadStates();

    void HandleButtonClick(const QString& aName);
    void HandleBusyState(bool aBusy);
    void HandleHidden();
    void HandleBikeSelect(const QString& aBikeId, Components::BikeSelectView::BikeOption aOption);
    void HandleModelSelection(const QString& aBikeId);
    void HandleModelDeselection(const QString& aBikeId, const QString& aSize);

    void LoadModel(const QString& aBikeId);
    void FollowDownloads();

    ModelDownloader _Downloader{*this};

    /// The bike opened since the grid was last shown.
    QString _SelectedBikeId;

    /// There while the cards' pictures are awaited.
    std::optional<Lifetime> _Loading;
};

} // namespace Orvex::Bikes::View::Mediators
