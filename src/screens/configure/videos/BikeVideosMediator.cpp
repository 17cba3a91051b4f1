#include "screens/configure/videos/BikeVideosMediator.h"

#include "model/analytics/AnalyticsProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/media/MediaProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Proxies::AnalyticsProxy;

QStringList BikeVideosMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::VIDEOPLAYER_OPENED,
            OrvexBikesNotes::VIDEOPLAYER_CLOSED};
}

void BikeVideosMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::APPLICATION_STATE_CHANGED)
        HandleStateChanged(aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED));
    else if (IsCurrentState())
        _View->Object()->SetActive(aNotification.Name() == OrvexBikesNotes::VIDEOPLAYER_CLOSED);
}

void BikeVideosMediator::BindView() {
    TakeClicks(&BikeVideosMediator::HandleButtonClick);
    _View->Hidden.Add(this, [this] { _View->Dispose(); });
    _View->Hide(0, 0);
    RegisterText("APP_MENU_VIDEOS", _View->HeaderText, true);
}

bool BikeVideosMediator::IsCurrentState() const {
    const auto* application = TheApplicationProxy();
    return application && application->State() == ApplicationState::BikeVideos;
}

void BikeVideosMediator::HandleStateChanged(ApplicationState aState) {
    if (aState == ApplicationState::BikeVideos)
        return LoadTiles(ListTiles());
    EndLoading();
    _View->Hide(0.3f, 0);
}

BikeVideosMediator::Tiles BikeVideosMediator::ListTiles() const {
    Tiles tiles;
    const auto* media = TheMediaProxy();
    if (!media)
        return tiles;
    for (const auto& category : media->GetMediaCategories())
        tiles.push_back({CATEGORY_PREFIX + category.Id, media->GetRangeName(category), category.ThumbnailUrl, {}});
    return tiles;
}

void BikeVideosMediator::ShowView() {
    EndLoading();
    _View->Populate();
    const auto* configure = TheConfigureProxy();
    if (configure && !configure->CurrentCategoryID.isEmpty())
        SendNotification(OrvexBikesNotes::OPEN_VIDEOPLAYER, configure->CurrentCategoryID);
    else if (configure && !configure->CurrentRangeID.isEmpty())
        _View->ShowAndExpand(CATEGORY_PREFIX + configure->CurrentRangeID, 0.3f, 0);
    else
        _View->Show(0.5f, 0.3f);
}

void BikeVideosMediator::HandleButtonClick(const QString& aName) {
    if (aName == "BackToRangeButton") {
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_RANGE, AnalyticsProxy::ACTION_MENU,
                                   AnalyticsProxy::GetVariantName());
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::RangeMenu);
    } else if (aName.startsWith(CATEGORY_PREFIX)) {
        ExpandCategory(aName);
    } else if (aName.startsWith(VIDEO_PREFIX)) {
        HandleVideoItemClick(aName);
    }
}

void BikeVideosMediator::ExpandCategory(const QString& aName) {
    const auto* media = TheMediaProxy();
    const auto* playlists =
        media ? media->GetPlaylistOfCategoryId(aName.mid(QLatin1String(CATEGORY_PREFIX).size())) : nullptr;
    if (!playlists)
        return;
    std::vector<Components::BikeVideosExpandView::BikeVideoItem> videos;
    for (const auto& playlist : *playlists)
        for (const auto& video : playlist.Items)
            videos.push_back({VIDEO_PREFIX + video.VideoId, video.Title, video.ThumbnailUrl, video.VideoDuration, {}});
    if (!videos.empty())
        _View->ExpandRange(aName, std::move(videos));
}

void BikeVideosMediator::HandleVideoItemClick(const QString& aName) {
    const QString id = aName.mid(QLatin1String(VIDEO_PREFIX).size());
    DebugLogger::LogWarning("HandleVideoItemClick: " + id);
    SendNotification(OrvexBikesNotes::OPEN_VIDEOPLAYER, id);
}

} // namespace Orvex::Bikes::View::Mediators
