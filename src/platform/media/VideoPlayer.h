#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex {

/// Plays a video file or stream with its sound, in real time; a VideoImage shows the picture. Set the address, call
/// Prepare, and Play once it is prepared. It never starts by itself, and pauses when it is switched off.
///
/// Qt Multimedia is loaded by the first Prepare, so an application that plays nothing does not pay for it. The events
/// are raised inside a frame.
class VideoPlayer : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ Url WRITE SetUrl)
    Q_PROPERTY(bool looping READ IsLooping WRITE SetLooping)

public:
    Event<> PrepareCompleted;
    /// Also at the end of each round of a loop.
    Event<> EndReached;
    Event<> SeekCompleted;
    /// The video is missing, unreachable or damaged. The player is no longer prepared.
    Event<const QString&> ErrorReceived;

    VideoPlayer();

    /// "http", "https", "file" or "qrc". Another address stops what is playing.
    const QString& Url() const { return _Url; }
    void SetUrl(const QString& aUrl);

    bool IsLooping() const { return _IsLooping; }
    void SetLooping(bool aIsLooping) { _IsLooping = aIsLooping; }

    /// Ends in PrepareCompleted or ErrorReceived; does nothing while prepared or preparing.
    void Prepare();
    bool IsPrepared() const { return _IsPrepared; }

    /// Prepares first if need be; after the end it starts again.
    void Play();
    void Pause();
    /// Lets go of the video: it must be prepared again.
    void Stop();
    bool IsPlaying() const { return _IsPrepared && _WantsToPlay; }

    /// Seconds; 0 until prepared.
    double Length() const;
    double CurrentTime() const;
    bool CanSetTime() const;
    /// Clamped to the video; ignored unless CanSetTime. While paused, the picture follows only when playing resumes.
    void SetCurrentTime(double aSeconds);

    /// Empty until prepared.
    QSize PictureSize() const;

protected:
    void Update() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Stop(); }

private:
    friend class VideoImage;

    Task Open();
    void Fail(const QString& aReason);
    void SetSurface(QQuickItem* aSurface);
    QVariant Read(const char* aProperty) const;
    void Call(const char* aFunction) const;

    QString _Url;
    /// A VideoDecoder.qml, from Prepare until Stop.
    std::unique_ptr<QObject> _Decoder;
    QPointer<QQuickItem> _Surface;
    TaskRunner _Opening;
    bool _IsLooping = false;
    bool _IsPrepared = false;
    bool _WantsToPlay = false;
    bool _IsAtEnd = false;
    bool _IsSeeking = false;
};

} // namespace Orvex
