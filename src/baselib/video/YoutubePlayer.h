#pragma once

#include "baselib/video/LinkResolver.h"
#include "platform/media/VideoImage.h"

namespace Vosk::StageLib::Video {

/// Plays a video of the video service with the VideoPlayer of its element, or opens it in the browser when no stream
/// can be had. The image should fill the element: it is scaled down to the picture's proportions.
class YoutubePlayer : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString youtubeId MEMBER YoutubeId)
    Q_PROPERTY(QString videoUrl MEMBER VideoUrl)
    Q_PROPERTY(Orvex::VideoImage* videoTexture MEMBER _VideoTexture)

public:
    static constexpr int MAX_STREAM_WIDTH = 1280;

    /// What plays at the start: a video's id or watch address, unless VideoUrl names a stream directly.
    QString YoutubeId;
    QString VideoUrl;

    /// The address of the largest MP4 stream up to MAX_STREAM_WIDTH; empty when there is none.
    static QString ChooseStream(const std::vector<VideoStream>& aStreams);

    /// Blocks while the link resolver reads the video's page.
    void SetUrl(const QString& aYoutubeId);
    void StartVideo(const QString& aUrl);
    void UpdateScale() const;
    void Dispose();

protected:
    void Awake() override { HidePicture(); }
    void Start() override;

private:
    Orvex::Task DoPlayVideo();
    Orvex::Task DoCheckResize();
    void HidePicture() const;

    Orvex::VideoImage* _VideoTexture = nullptr;
    QPointer<Orvex::VideoPlayer> _VideoPlayer;
};

} // namespace Vosk::StageLib::Video
