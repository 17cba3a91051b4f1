/*
 * Sends frames from a video file or a camera through one sink to the frame handler. The
 * constructor connects the sink first and then opens the source, so no early frame is missed.
 * Failures of either source go to the same failure handler, which is stored before anything is
 * opened because opening may already call it.
 */
#include "platform/tracking/vision/CameraFeed.h"

#include <QFileInfo>
#include <QMediaDevices>

namespace Orvex {

namespace {

/// The back camera where there is one.
QCameraDevice ChooseDevice() {
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        if (device.position() == QCameraDevice::BackFace)
            return device;
    return QMediaDevices::defaultVideoInput();
}

/// Of the fluent formats, the one nearest to 720 lines: sharp enough to fill the screen and quick to convert.
QCameraFormat ChooseFormat(const QCameraDevice& aDevice) {
    // Pairs compare by their first part, and false sorts before true, so a fluent format beats any
    // slow one. For example, 1080 lines at 30 frames give (false, 360) and win over 720 lines at
    // 10 frames with (true, 0), but lose to 480 lines at 30 with (false, 240).
    const auto flaws = [](const QCameraFormat& aFormat) {
        return std::pair(aFormat.maxFrameRate() < 24, std::abs(aFormat.resolution().height() - 720));
    };
    const QList<QCameraFormat> formats = aDevice.videoFormats();
    // The smallest of an empty list is undefined, hence the test; a null format leaves the choice
    // to the camera.
    return formats.isEmpty() ? QCameraFormat() : std::ranges::min(formats, {}, flaws);
}

} // namespace

CameraFeed::CameraFeed(FrameHandler aOnFrame, FailureHandler aOnFailure) : _OnFailure(std::move(aOnFailure)) {
    connect(&_Sink, &QVideoSink::videoFrameChanged, this, [onFrame = std::move(aOnFrame)](const QVideoFrame& aFrame) {
        if (aFrame.isValid())
            onFrame(aFrame);
    });
    const QString file = qEnvironmentVariable("ORVEX_CAMERA");
    file.isEmpty() ? OpenDevice() : OpenFile(file);
}

void CameraFeed::SetContinuousAutoFocus() {
    if (_Camera && _Camera->isFocusModeSupported(QCamera::FocusModeAuto))
        _Camera->setFocusMode(QCamera::FocusModeAuto);
}

void CameraFeed::OpenFile(const QString& aPath) {
    const QFileInfo file(aPath);
    if (!file.isFile())
        return _OnFailure("there is no file " + aPath);
    _Player = std::make_unique<QMediaPlayer>();
    connect(_Player.get(), &QMediaPlayer::errorOccurred, this, [this] { _OnFailure(_Player->errorString()); });
    // Qt 6.4's FFmpeg player ignores setLoops.
    const auto loop = [this](QMediaPlayer::MediaStatus aStatus) {
        if (aStatus == QMediaPlayer::EndOfMedia)
            _Player->play();
    };
    // Queued, so that play() is not called from within the player's own status signal.
    connect(_Player.get(), &QMediaPlayer::mediaStatusChanged, this, loop, Qt::QueuedConnection);
    _Player->setVideoSink(&_Sink);
    // A relative path would make a relative URL, so the path is made absolute.
    _Player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    _Player->play();
}

void CameraFeed::OpenDevice() {
    const QCameraDevice device = ChooseDevice();
    if (device.isNull())
        return _OnFailure("this device has none");
    _Camera = std::make_unique<QCamera>(device);
    // Connected before the start, so that an error while starting is reported too.
    connect(_Camera.get(), &QCamera::errorOccurred, this, [this] { _OnFailure(_Camera->errorString()); });
    _Camera->setCameraFormat(ChooseFormat(device));
    _Session = std::make_unique<QMediaCaptureSession>();
    _Session->setCamera(_Camera.get());
    _Session->setVideoSink(&_Sink);
    _Camera->start();
}

} // namespace Orvex
