/*
 * Plays a stream given directly, or finds one from a video id or watch address. Start chooses the
 * way; SetUrl resolves and picks a stream, then hands it to StartVideo, and opens the short link
 * if that gives nothing to play. StartVideo prepares the player and starts DoPlayVideo, which
 * waits, shows the picture, plays and starts the resize loop. Dispose ends both tasks by their
 * names and hides the picture.
 */
#include "baselib/video/YoutubePlayer.h"

#include "baselib/logging/DebugLogger.h"
#include "baselib/video/YoutubeHosts.h"
#include "platform/device/Links.h"

using namespace Orvex;

namespace Vosk::StageLib::Video {

using Utilities::Logging::DebugLogger;

namespace {

constexpr char PLAY_TASK[] = "DoPlayVideo";
constexpr char RESIZE_TASK[] = "DoCheckResize";
constexpr char ID_MARKER[] = "?v=";
constexpr float RESIZE_INTERVAL = 0.5f;

} // namespace

// A stream must beat the best so far in both width and height, so the first of equal ones wins and
// one without a valid size is not chosen. From 640x360, 1920x1080 and 1280x720 the last is taken,
// as 1920 is over the limit.
QString YoutubePlayer::ChooseStream(const std::vector<VideoStream>& aStreams) {
    VideoStream best{.Size = {0, 0}};
    for (const VideoStream& stream : aStreams) {
        const QSize size = stream.Size;
        if (stream.Container != "mp4" || size.width() > MAX_STREAM_WIDTH || size.width() <= best.Size.width() ||
            size.height() <= best.Size.height())
            continue;
        DebugLogger::Log("Video: type: {0} - size: {1}x{2} - length: {3} url: {4}", stream.Container, size.width(),
                         size.height(), stream.FileSize, stream.Url);
        best = stream;
    }
    return best.Url;
}

void YoutubePlayer::SetUrl(const QString& aYoutubeId) {
    // All that follows the first marker is the id: ".../watch?v=abc" gives "abc". Text without the
    // marker is taken as an id already.
    const QString id = aYoutubeId.contains(ID_MARKER) ? aYoutubeId.section(ID_MARKER, 1) : aYoutubeId;
    const QString watchUrl = YoutubeHosts::Web() + "/watch" + ID_MARKER + id;
    try {
        // StartVideo runs inside the try, so a missing VideoPlayer also ends at the link below.
        // When Start calls it directly, that exception goes on to the caller.
        if (const QString url = ChooseStream(LinkResolver::GetStreams(watchUrl)); !url.isEmpty())
            return StartVideo(url);
    } catch (const std::exception& failure) {
        qInfo("Video cannot be loaded: %s", qUtf8Printable(watchUrl));
        qWarning("%s", failure.what());
    }
    OpenLink(YoutubeHosts::ShortLink() + "/" + id);
}

void YoutubePlayer::StartVideo(const QString& aUrl) {
    DebugLogger::Log("StartVideo url " + aUrl);
    _VideoPlayer = GetComponent<VideoPlayer>();
    if (!_VideoPlayer)
        throw std::runtime_error("No video player assigned.");
    // Removing first keeps one handler per object when a second video is started on the same
    // player.
    _VideoPlayer->ErrorReceived.Remove(this);
    _VideoPlayer->ErrorReceived.Add(this, [this](const QString& aReason) {
        qWarning("Video cannot be played: %s", qUtf8Printable(aReason));
        Dispose();
    });
    _VideoPlayer->SetUrl(aUrl);
    // Now, because a control bar plays the video the moment it is prepared.
    if (_VideoTexture)
        _VideoTexture->SetPlayer(_VideoPlayer);
    _VideoPlayer->Prepare();
    StartTask(PLAY_TASK, DoPlayVideo());
}

void YoutubePlayer::UpdateScale() const {
    const QSizeF picture = _VideoTexture && _VideoTexture->Player() ? _VideoTexture->Player()->PictureSize() : QSize();
    const QSizeF frame = Object()->size();
    // There is no picture size before the player knows it, and an empty frame would mean dividing
    // by 0 below.
    if (picture.isEmpty() || frame.isEmpty())
        return;
    // A 1280x720 picture in a 400x400 frame becomes 400x225, hence a scale of 1 by 0.5625.
    const QSizeF shown = picture.scaled(frame, Qt::KeepAspectRatio);
    _VideoTexture->SetLocalScale({shown.width() / frame.width(), shown.height() / frame.height()});
}

void YoutubePlayer::Dispose() {
    StopTask(PLAY_TASK);
    StopTask(RESIZE_TASK);
    if (_VideoPlayer)
        _VideoPlayer->Stop();
    HidePicture();
}

void YoutubePlayer::Start() {
    if (VideoUrl.isEmpty())
        SetUrl(YoutubeId);
    else
        StartVideo(VideoUrl);
}

Task YoutubePlayer::DoPlayVideo() {
    co_await Until([this] { return _VideoPlayer && _VideoPlayer->IsPrepared(); });
    if (_VideoTexture)
        _VideoTexture->SetActive(true);
    _VideoPlayer->Play();
    StartTask(RESIZE_TASK, DoCheckResize());
}

Task YoutubePlayer::DoCheckResize() {
    // The wait stands in the loop's step, so the first scaling comes at once and the next ones
    // every half second, until the task is stopped.
    for (;; co_await Seconds(RESIZE_INTERVAL))
        UpdateScale();
}

void YoutubePlayer::HidePicture() const {
    if (!_VideoTexture)
        return;
    _VideoTexture->SetActive(false);
    // Without a player on the image, UpdateScale finds no picture and leaves the scale alone.
    _VideoTexture->SetPlayer(nullptr);
}

} // namespace Vosk::StageLib::Video
