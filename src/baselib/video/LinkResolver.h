#pragma once

#include <QSize>
#include <QString>

#include <chrono>
#include <vector>

namespace Vosk::StageLib::Video {

struct VideoStream {
    /// In lower case: "mp4", "webm".
    QString Container;
    QSize Size;
    /// Bytes; 0 when unknown.
    qint64 FileSize = 0;
    QString Url;
};

/// Finds the streams of a watch page with the program yt-dlp.
namespace LinkResolver {

inline constexpr std::chrono::seconds TIMEOUT(20);

/// The streams that are one file on the web with both picture and sound. Blocks; throws std::runtime_error when the
/// program is missing, fails or takes too long.
std::vector<VideoStream> GetStreams(const QString& aWatchUrl, std::chrono::milliseconds aTimeout = TIMEOUT);

} // namespace LinkResolver

} // namespace Vosk::StageLib::Video
