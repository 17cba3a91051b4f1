#pragma once

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <functional>
#include <memory>

namespace Orvex {

/// Frames from the device's camera, or from the looped video file that ORVEX_CAMERA names, for as long as it lives.
/// Both callbacks run on the main thread; a failure may be reported by the constructor already.
class CameraFeed : public QObject {
public:
    using FrameHandler = std::function<void(const QVideoFrame&)>;
    using FailureHandler = std::function<void(const QString& aReason)>;

    CameraFeed(FrameHandler aOnFrame, FailureHandler aOnFailure);

    /// Without effect on a camera whose focus is fixed.
    void SetContinuousAutoFocus();

private:
    void OpenFile(const QString& aPath);
    void OpenDevice();

    FailureHandler _OnFailure;
    QVideoSink _Sink;
    std::unique_ptr<QMediaPlayer> _Player;
    std::unique_ptr<QMediaCaptureSession> _Session;
    std::unique_ptr<QCamera> _Camera;
};

} // namespace Orvex
