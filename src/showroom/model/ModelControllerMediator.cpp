/*
 * Drives the model controller from notifications and reports the progress and failure of its
 * loads. UpdateBike either switches parts, when the instance already bears the model's name, or
 * goes to LoadModel. From there a load runs through RequestBundle and the controller's AddModel to
 * OnModelLoaded, FinishLoad and EndLoad. _LoadingModel names the model under way and also tells
 * whether the activity indicator is up. _Load ties the callbacks to the current load, so that
 * renewing it drops those of an earlier one.
 */
#include "showroom/model/ModelControllerMediator.h"

#include "core/CoreBehaviour.h"
#include "core/dialogs/ErrorNotificationVO.h"
#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Enums::ApplicationState;
using Model::VO::BikeVO;
using Model::VO::USPFeatureVO;
using Notes = Controller::Notes::OrvexBikesNotes;

namespace {

constexpr char ACTIVITY_ID[] = "MC";
constexpr int SHOWROOM_SHADOW_QUEUE = 2999;
constexpr int AR_SHADOW_QUEUE = 3000;

} // namespace

void ModelControllerMediator::OnRegister() {
    _ModelController = Components::ModelController::Create();
}

QStringList ModelControllerMediator::ListNotificationInterests() const {
    return {Notes::APPLICATION_STATE_CHANGED,
            Notes::BIKE_CHANGED,
            Notes::ASSET_MAPPING_LOADED,
            Notes::PREVIEW_BIKE,
            Notes::CLEAR_PREVIEW,
            Notes::AR_STARTED,
            Notes::AR_STOPPED,
            Notes::CLEAR_BIKE_INSTANCE,
            Notes::BIKE_USP_FEATURE_CHANGED};
}

void ModelControllerMediator::HandleNotification(const Notification& aNotification) {
    if (!_ModelController)
        return;
    const QString& name = aNotification.Name();
    if (name == Notes::APPLICATION_STATE_CHANGED) {
        HandleState(aNotification.Body(Notes::APPLICATION_STATE_CHANGED));
    } else if (name == Notes::BIKE_CHANGED || name == Notes::ASSET_MAPPING_LOADED) {
        // During a preview the change is passed over; the end of the preview calls UpdateBike and
        // catches up.
        if (!_PreviewBike)
            UpdateBike();
    } else if (name == Notes::PREVIEW_BIKE) {
        SetPreviewBike(aNotification.Body(Notes::PREVIEW_BIKE));
    } else if (name == Notes::CLEAR_PREVIEW) {
        SetPreviewBike(nullptr);
    } else if (name == Notes::AR_STARTED || name == Notes::AR_STOPPED) {
        _ModelController->SetShadowPlaneRenderQueue(name == Notes::AR_STARTED ? AR_SHADOW_QUEUE
                                                                              : SHOWROOM_SHADOW_QUEUE);
    } else if (name == Notes::CLEAR_BIKE_INSTANCE) {
        _ModelController->ClearModel();
        // ClearModel stops the load, so no OnModelLoaded will come to end it: the indicator has to
        // be taken down here.
        EndLoad();
    } else if (name == Notes::BIKE_USP_FEATURE_CHANGED) {
        // First the configured parts come back, then the animation, if the feature has one,
        // replaces them. In the other order the configured parts would cover it up again.
        UpdateBike();
        ShowFeatureAnimation(aNotification.Body(Notes::BIKE_USP_FEATURE_CHANGED).get());
    }
}

void ModelControllerMediator::HandleState(ApplicationState aState) {
    using enum ApplicationState;
    if (aState == RangeMenu || aState == RangeSelect || aState == BikeVideos || aState == AccessoriesCatalogue) {
        _ModelController->Hide();
        return ForgetBikeNotOnShow();
    }
    _ModelController->Show();
    if (TheApplicationProxy()->GetLastState() == OnBoarding)
        UpdateBike();
}

void ModelControllerMediator::ForgetBikeNotOnShow() const {
    // A load under way speaks for keeping the bike. FinishLoad asks again if the controller is
    // still hidden when the load ends.
    if (!_ModelController->BikeInstance() && !_LoadingModel)
        TheBikeProxy()->ClearBikeModel();
}

void ModelControllerMediator::SetPreviewBike(const std::shared_ptr<BikeVO>& aBike) {
    // Compares the old pointer with the new one, so a CLEAR_PREVIEW without a preview, null to
    // null, does nothing.
    if (std::exchange(_PreviewBike, aBike) != aBike)
        UpdateBike();
}

void ModelControllerMediator::UpdateBike() {
    const auto bike = TheBikeProxy()->Bike();
    if (!bike)
        return;
    const Node3D* instance = _ModelController->BikeInstance();
    // ShowConfiguredParts names the instance after the model, so later changes to the same model
    // only switch parts.
    if (instance && instance->Name() == bike->Model)
        ShowConfiguredParts();
    else
        LoadModel();
}

QStringList ModelControllerMediator::ConfiguredParts() const {
    // The preview decides the part list alone; the model itself is still that of the current bike.
    // That bike is read unchecked, so callers first make sure there is one.
    return TheAssetMappingProxy()->GetBikePartList(_PreviewBike ? *_PreviewBike : *TheBikeProxy()->Bike());
}

bool ModelControllerMediator::ShowConfiguredParts() const {
    return _ModelController->UpdateBike(TheBikeProxy()->Bike()->Model, ConfiguredParts());
}

void ModelControllerMediator::LoadModel() {
    const auto bike = TheBikeProxy()->Bike();
    // A second request for the model already on its way joins the running load.
    if (!bike || !_ModelController || _LoadingModel == bike->Model)
        return;
    // A load of another model gives way, and leaves its indicator up for this one.
    if (!std::exchange(_LoadingModel, bike->Model))
        SendNotification(Notes::SHOW_ACTIVITY_INDICATOR, ACTIVITY_ID);
    // The renewal comes before the listener and the guard below, which belong to the new lifetime;
    // done after them, it would cancel them too.
    _Load.RenewLifetime();
    _ModelController->ClearModel();
    _ModelController->OnModelLoaded.Add(&_Load, [this] { FinishLoad(); });
    _ModelController->SetShadowPlaneRenderQueue(SHOWROOM_SHADOW_QUEUE);
    Core::CoreBehaviour::Instance()->WaitOneFrame(_Load.Guard([this] { RequestBundle(); }));
}

void ModelControllerMediator::Reload(const QString& aModel) {
    // A retry starts afresh, even while the packed copy that stands in is still on its way.
    _LoadingModel.reset();
    // With a bike set, that bike is loaded, whichever model the retry was offered for. The name
    // counts only when no bike is set.
    if (TheBikeProxy()->Bike())
        return LoadModel();
    // Its load failed out of sight and the bike was forgotten: made current again, it is loaded.
    if (const auto entry = TheBikeProxy()->FindModel(aModel))
        TheBikeProxy()->PrepareDefaultBike(entry.get());
}

void ModelControllerMediator::RequestBundle() {
    const auto entry = TheBikeProxy()->FindModel(*_LoadingModel);
    // With nothing to fetch, FinishLoad still has to run, so that the indicator goes and
    // PREFAB_READY is sent.
    if (!entry)
        return FinishLoad();
    const QString bundleName = entry->AssetBundleName;
    TheAssetBundlesProxy()
        ->GetAssetBundle(bundleName)
        .Then(_Load.Guard([this](const std::shared_ptr<AssetBundle>& aBundle) { _ModelController->AddModel(aBundle); }))
        .Catch(_Load.Guard([=, this](const Failure& aFailure) { FallBackToPackedModel(bundleName, aFailure); }));
}

void ModelControllerMediator::FallBackToPackedModel(const QString& aBundleName, const Failure& aFailure) {
    // The packed copy reports through OnModelLoaded as a bundle does, so FinishLoad ends this load
    // too. _LoadingModel stays set until then.
    _ModelController->AddModel(aBundleName);
    OfferRetry(aFailure);
}

void ModelControllerMediator::OfferRetry(const Failure& aFailure) {
    // The model's name is copied into the callback because EndLoad clears _LoadingModel. An offer
    // therefore has to be made before EndLoad, as FinishLoad does through RefuseBundle.
    SendNotification(Notes::SHOW_ERROR_NOTIFICATION,
                     Model::VO::ErrorNotificationVO{
                         .Exception = aFailure,
                         .RetryCallback = Guard([this, model = _LoadingModel.value_or(QString())] { Reload(model); })});
}

void ModelControllerMediator::FinishLoad() {
    const auto bike = TheBikeProxy()->Bike();
    // Behind a preview the bike can change unannounced.
    if (bike && _LoadingModel != bike->Model)
        return LoadModel();
    RunReporting([&] {
        // LoadModel cleared the controller, so a bundle is held only if this load brought one; a
        // packed copy is not refused. After a refusal PREFAB_READY carries null, since the model
        // is gone.
        if (bike && !ShowConfiguredParts() && _ModelController->CurrentBundle())
            RefuseBundle();
        SendNotification(Notes::PREFAB_READY, static_cast<SceneObject*>(_ModelController->BikeInstance()));
    });
    EndLoad();
    // Comes after EndLoad, because ForgetBikeNotOnShow keeps the bike for as long as _LoadingModel
    // is set.
    if (!_ModelController->Object()->IsActive())
        ForgetBikeNotOnShow();
}

void ModelControllerMediator::RefuseBundle() {
    // Copied first, as ClearModel lets go of the bundle.
    const QString bundleName = _ModelController->CurrentBundle()->Name();
    _ModelController->ClearModel();
    // Where the mapping names no part at all, the bundle is not at fault: it stays, and a retry opens it again.
    if (ConfiguredParts().isEmpty())
        return OfferRetry(Failure("The mapping names no parts for the bike"));
    // Its file goes, so that the card offers the download again and a retry fetches the bundle anew.
    TheAssetBundlesProxy()->Discard(bundleName);
    OfferRetry(BundleError("The bundle " + bundleName.toStdString() + " holds none of the bike's parts"));
}

void ModelControllerMediator::EndLoad() {
    // An answer that arrives late no longer reaches the controller. The indicator is hidden only
    // if a load had put it up, so ending twice sends one notification.
    _Load.RenewLifetime();
    if (std::exchange(_LoadingModel, std::nullopt))
        SendNotification(Notes::HIDE_ACTIVITY_INDICATOR, ACTIVITY_ID);
}

void ModelControllerMediator::ShowFeatureAnimation(const USPFeatureVO* aFeature) {
    _FeatureAnimation.StopAll();
    const auto bike = TheBikeProxy()->Bike();
    if (!bike || !aFeature || aFeature->Animation.isEmpty())
        return;
    // The animation's name is also that of a top-level part: it is the only one left on, and its
    // Animator is then found by the same name.
    _ModelController->UpdateBike(bike->Model, {aFeature->Animation});
    if (const Node3D* instance = _ModelController->BikeInstance())
        if (auto* animator = instance->Find<Animator>(aFeature->Animation))
            _FeatureAnimation.Start(PlayAfterHold(animator));
}

Task ModelControllerMediator::PlayAfterHold(QPointer<Animator> aAnimator) {
    // Rewound and held at speed 0 for a second before it plays. The instance can be destroyed
    // during that wait, by ClearModel for one, hence the second look at the pointer.
    aAnimator->Rebind();
    aAnimator->SetSpeed(0);
    co_await Seconds(1);
    if (aAnimator)
        aAnimator->SetSpeed(1);
}

} // namespace Orvex::Bikes::View::Mediators
