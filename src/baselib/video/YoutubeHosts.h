#pragma once

#include <QString>

/// The video service's hosts, each with its scheme and without a closing slash. The environment may name others.
namespace Vosk::StageLib::Video::YoutubeHosts {

inline QString Web() {
    return qEnvironmentVariable("ORVEX_VIDEO_WEB_HOST", "https://www.youtube.com");
}

inline QString ShortLink() {
    return qEnvironmentVariable("ORVEX_VIDEO_LINK_HOST", "https://youtu.be");
}

inline QString Api() {
    return qEnvironmentVariable("ORVEX_VIDEO_API_HOST", "https://youtube.googleapis.com");
}

} // namespace Vosk::StageLib::Video::YoutubeHosts
