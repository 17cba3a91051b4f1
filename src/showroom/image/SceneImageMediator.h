#pragma once

#include "model/base/BaseMediator.h"
#include "model/state/ApplicationState.h"
#include "showroom/image/SceneImageContainer.h"

namespace Orvex::Bikes::View::Mediators {

/// Feeds the scene image and its backdrop: the scene texture, the vignette of a feature, the look of AR, and the
/// backdrop of the bike's range.
class SceneImageMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "SceneImageMediator";

    explicit SceneImageMediator(Components::SceneImage* aSceneImage);

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void HandleState(Model::Enums::ApplicationState aState) const;
    void UpdateVignette() const;
    void SetARLook(bool aIsInAR) const;
    void ShowRangeBackground() const;

    QPointer<Components::SceneImage> _SceneImage;
    QPointer<ReviewTool::View::Mediators::SceneImageContainer> _Container;
};

} // namespace Orvex::Bikes::View::Mediators
