/*
 * Loads the video channels with their playlists and answers queries about them from _MediaData.
 * LoadData turns the document into channels through ReadChannel and ReadVideo, then announces
 * MEDIA_DATA_LOADED. Playlists are handed out as pointers into that list, while range names come
 * from the current language's texts.
 */
#include "model/media/MediaProxy.h"

#include "core/configuration/Config.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/localization/LanguageUtilities.h"

namespace Orvex::Bikes::Model::Proxies {

namespace {

VO::YoutubeItemVO ReadVideo(const Json& aVideo) {
    VO::YoutubeItemVO video;
    video.Title = GetString(aVideo, "title");
    video.Description = GetString(aVideo, "description");
    video.ThumbnailUrl = GetString(aVideo, "thumbnail");
    video.PublishedAt = GetString(aVideo, "videoPublishedAt");
    video.VideoId = GetString(aVideo, "videoId");
    video.VideoUrl = GetString(aVideo, "videoUrl");
    video.VideoDuration = GetString(aVideo, "duration");
    return video;
}

// The title doubles as the Id, so GetPlaylistOfCategoryId in effect searches by title. Playlists
// are an object in the document, and each one's key becomes its Id.
VO::MediaCategoryVO ReadChannel(const Json& aChannel) {
    const QString title = GetString(aChannel, "title");
    VO::MediaCategoryVO channel{
        .Id = title,
        .Key = GetString(aChannel, "key"),
        .Title = title,
        .ThumbnailUrl = GetString(aChannel, "thumbnail"),
    };
    for (const auto& [id, playlist] : GetObject(aChannel, "playlists").items())
        channel.PlayLists.push_back({
            .Id = QString::fromStdString(id),
            .Title = GetString(playlist, "title"),
            .Items = ReadList(playlist, "items", ReadVideo),
        });
    return channel;
}

} // namespace

void MediaProxy::LoadData() {
    // Empties the list before the request, so pointers from GetPlaylistOfCategoryId end here and
    // not when the new data arrives.
    _MediaData.clear();
    LoadDocument({
        .Url = Core::Configuration::Config::GetEndPoint(Core::Model::Enums::ApiEndpoint::Media),
        .FileId = "media",
        .Read = [this](const Json& aDocument) { _MediaData = ReadList(aDocument, "channel", ReadChannel); },
        .OnLoaded =
            [this] {
                // Set before the notification, so that its receivers already find the data marked
                // as loaded.
                _Loaded = true;
                SendNotification(Controller::Notes::OrvexBikesNotes::MEDIA_DATA_LOADED);
            },
        .Retry = [this] { LoadData(); },
    });
}

// Null means an unknown channel; a known one without playlists gives an empty list. If two
// channels share a title, the first is found.
const std::vector<VO::YoutubePlaylistVO>* MediaProxy::GetPlaylistOfCategoryId(const QString& aId) const {
    const auto channel = std::ranges::find(_MediaData, aId, &VO::MediaCategoryVO::Id);
    return channel == _MediaData.end() ? nullptr : &channel->PlayLists;
}

// Key "ROAD" looks up "APP_RANGE_ROAD". Text keys are compared exactly and held in upper case, so
// a Key in lower case finds nothing and the channel's title is shown.
QString MediaProxy::GetRangeName(const VO::MediaCategoryVO& aCategory) const {
    return LanguageUtilities::GetText("APP_RANGE_" + aCategory.Key, aCategory.Title);
}

} // namespace Orvex::Bikes::Model::Proxies
