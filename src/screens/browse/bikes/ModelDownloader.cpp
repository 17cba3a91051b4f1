/*
 * Takes a model's asset bundle from request to outcome and tells the owner through events and
 * notifications. Start marks the model as downloading and hands the proxy three callbacks, which
 * report progress or end in HandleComplete or HandleFailure. A failure resets the model and offers
 * a retry; the answer only raises RetryRequested, so a listener has to call Start again.
 */
#include "screens/browse/bikes/ModelDownloader.h"

#include "baselib/loading/LoadFailures.h"
#include "core/dialogs/ErrorNotificationVO.h"
#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/analytics/AnalyticsProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;
using Model::Enums::ModelState;
using Model::Proxies::AnalyticsProxy;

void ModelDownloader::Start(const std::shared_ptr<ModelEntry>& aModel) {
    if (aModel->State() != ModelState::NotLoaded && aModel->State() != ModelState::CanUpdate)
        return;
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_DOWNLOAD_BIKE,
                               AnalyticsProxy::GetVariantName(aModel->Name));
    // Set before the request, so that a second Start for the same model returns at the check
    // above.
    aModel->SetState(ModelState::Downloading);
    // Shared by the progress and completion callbacks: HandleComplete judges the download by the
    // last progress written here.
    const auto download = std::make_shared<Download>(Download{aModel, Time::Now()});
    _Owner.RetrieveProxy<Core::Model::Proxies::Loading::AssetBundlesProxy>()->GetAsset(
        aModel->AssetBundleName, Guard([=, this] { HandleComplete(*download); }),
        Guard([=, this](const Failure& aFailure) { HandleFailure(*aModel, aFailure); }),
        Guard([=, this](float aProgress) {
            download->Progress = aProgress;
            Progressed(*aModel, aProgress);
        }));
}

void ModelDownloader::Remove(const ModelEntry& aModel) const {
    _Owner.SendNotification(Core::Controller::Notes::OrvexCoreNotes::REMOVE_MODEL, aModel.AssetBundleName);
    _Owner.SendNotification(OrvexBikesNotes::ASSETBUNDLE_DELETED, aModel.AssetBundleName);
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_DELETE_BIKE,
                               AnalyticsProxy::GetVariantName(aModel.Name));
}

void ModelDownloader::OfferRetry(const QString& aBikeId, const Failure& aFailure) {
    Model::VO::ErrorNotificationVO error;
    error.Exception = aFailure;
    error.RetryCallback = Guard([this, aBikeId] { RetryRequested(aBikeId); });
    _Owner.SendNotification(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION, error);
}

void ModelDownloader::HandleComplete(const Download& aDownload) {
    ModelEntry& model = *aDownload.Model;
    // Completion counts only if the last reported progress reached 1. Ending at 0.97, or without
    // any progress report, is announced as a deleted bundle and handled as a failure.
    if (aDownload.Progress < 1) {
        _Owner.SendNotification(OrvexBikesNotes::ASSETBUNDLE_DELETED, model.AssetBundleName);
        return HandleFailure(model, Vosk::StageLib::Utilities::Loading::RequestFailureException(model.AssetBundleName));
    }
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_APPSTATS, AnalyticsProxy::ACTION_BIKE_DOWNLOAD_TIME,
                               Time::Now() - aDownload.StartTime);
    _Owner.SendNotification(OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED, model.AssetBundleName);
    Completed(model.Name);
}

void ModelDownloader::HandleFailure(ModelEntry& aModel, const Failure& aFailure) {
    Failed(aModel.Name);
    // The reset comes before the retry is offered, because Start ignores a model that is still
    // Downloading.
    aModel.SetState(ModelState::NotLoaded);
    OfferRetry(aModel.Name, aFailure);
}

} // namespace Orvex::Bikes::View::Mediators
