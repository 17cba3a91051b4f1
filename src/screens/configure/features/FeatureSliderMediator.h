#pragma once

#include "model/enums/BackgroundColour.h"
#include "model/features/USPFeatureProxy.h"
#include "model/records/features/FeatureVO.h"
#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/features/FeatureSlider.h"

namespace Orvex::Bikes::View::Mediators {

/// Steps through the variant's features in landscape Explore, and through its technology close-ups after a tap on
/// the Tech button. Every show, hide and reset goes back to the features, with nothing selected.
class FeatureSliderMediator : public ViewMediator<Components::FeatureSlider> {
public:
    static constexpr char NAME[] = "FeatureSliderMediator";

    explicit FeatureSliderMediator(Components::FeatureSlider* aView)
        : ViewMediator(NAME, aView, "No FeatureSlider assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void ResetFeatures();
    void CheckShowState();
    bool ShouldShow() const;
    void ShowView(bool aShow);
    void ShowSlider();
    void TakeFeatures();
    void SetTech(bool aIsTech);
    void ClearSelections() const;
    void CheckTechButtonVisible();
    void HandleItemSelected(int aItemIndex);
    void TechButtonClicked();
    void HandleBikeFeatureChanged(const QString& aId);
    void HandleBikeUSPFeatureChanged(const Model::VO::USPFeatureVO* aFeature);
    void MoveSlider(int aPosition);
    void SendBackground(Model::Enums::BackgroundColour aColour) const;
    bool IsExploring() const;

    std::vector<Model::VO::FeatureVO> _Features;
    std::optional<Model::Proxies::USPFeatureProxy::FeatureList> _USPFeatures;
    bool _IsTech = false;
};

} // namespace Orvex::Bikes::View::Mediators
