#pragma once

#include "model/base/BaseMediator.h"
#include "model/records/bike/BikeVO.h"
#include "model/records/features/USPFeatureVO.h"
#include "model/state/ApplicationState.h"
#include "platform/render/Animator.h"
#include "showroom/model/ModelController.h"

namespace Orvex::Bikes::View::Mediators {

/// Keeps the 3D model equal to the current bike, or to the one being previewed: loads another model when it must,
/// else only switches parts. It also plays the animation of a technology close-up.
class ModelControllerMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ModelControllerMediator";

    ModelControllerMediator() : BaseMediator(NAME) {}

    Components::ModelController* ModelController() const { return _ModelController; }

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void HandleState(Model::Enums::ApplicationState aState);
    /// Out of sight, a bike whose model could not be had is no longer current: opened again, it then takes the way of
    /// any other bike, and is loaded.
    void ForgetBikeNotOnShow() const;
    void SetPreviewBike(const std::shared_ptr<Model::VO::BikeVO>& aBike);
    void UpdateBike();
    /// The parts that the mapping names for the bike on show: the previewed one, or else the current one.
    QStringList ConfiguredParts() const;
    /// False when the model shows none of them.
    bool ShowConfiguredParts() const;

    void LoadModel();
    /// Loads the model again, or, if its bike has been forgotten, makes the model's bike current again.
    void Reload(const QString& aModel);
    void RequestBundle();
    void FallBackToPackedModel(const QString& aBundleName, const Failure& aFailure);
    void OfferRetry(const Failure& aFailure);
    void FinishLoad();
    /// A model that shows none of the bike's parts would leave the showroom empty without a word. The bundle is
    /// discarded when it lacks the parts that the mapping names.
    void RefuseBundle();
    void EndLoad();

    void ShowFeatureAnimation(const Model::VO::USPFeatureVO* aFeature);
    static Task PlayAfterHold(QPointer<Animator> aAnimator);

    QPointer<Components::ModelController> _ModelController;
    std::shared_ptr<Model::VO::BikeVO> _PreviewBike;
    /// The id of the model being loaded, if any.
    std::optional<QString> _LoadingModel;
    /// Renewed to drop the answers to a load that is over.
    Lifetime _Load;
    TaskRunner _FeatureAnimation;
};

} // namespace Orvex::Bikes::View::Mediators
