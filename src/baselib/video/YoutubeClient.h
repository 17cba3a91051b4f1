#pragma once

#include "platform/async/Promise.h"
#include "platform/storage/Json.h"

namespace Vosk::StageLib::Video {

/// Lists a video's streams through the service's video-info address, without blocking.
class YoutubeClient {
public:
    struct YoutubeStreamInfoFormat {
        QString url;
        QString contentLength;
        int width = 0;
        int height = 0;
        QString quality;
    };

    struct YoutubeStreamInfo {
        QString videoId;
        QString expiresInSeconds;
        std::vector<YoutubeStreamInfoFormat> formats;
    };

    /// Never rejected: a failed request and an unreadable answer give none. The JSON of the last answer is kept as
    /// "youtube-data.json" in the data folder.
    static Orvex::Promise<std::optional<YoutubeStreamInfo>> GetYoutubeStreamInfo(const QString& aVideoId);

    static QString GetYoutubeVideoInfoUrl(const QString& aVideoId, const QString& aEl);
    /// Throws JsonError when a value is of the wrong kind.
    static YoutubeStreamInfo ParseInfo(const Orvex::Json& aData, const QString& aVideoId);
    static QString UnencodeUrl(QString aURL);
};

} // namespace Vosk::StageLib::Video
