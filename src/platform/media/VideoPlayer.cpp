#include "platform/media/VideoPlayer.h"

#include <QLibrary>
#include <QLoggingCategory>

#include "platform/net/HttpTransfer.h"
#include "platform/scene/Scene.h"

namespace Orvex {
namespace {

constexpr char OPEN_TASK[] = "Open";
constexpr float OPEN_TIMEOUT = 10;
constexpr double MILLISECONDS = 1000;

/// The back end prints its search for hardware decoders at every video; real failures reach us as errors.
void QuietenBackEnd() {
    constexpr int AVUTIL_VERSION = 57;
    constexpr int AV_LOG_FATAL = 8;
    QLoggingCategory::defaultCategory()->setEnabled(QtDebugMsg, false);
    if (const QFunctionPointer setLevel = QLibrary::resolve("avutil", AVUTIL_VERSION, "av_log_set_level"))
        reinterpret_cast<void (*)(int)>(setLevel)(AV_LOG_FATAL);
}

/// Must come before anything of Qt Multimedia is made.
void ChooseBackEnd() {
    // The default back end needs plug-ins that a desktop may not have.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QuietenBackEnd();
}

std::unique_ptr<QObject> MakeDecoder() {
    QQmlComponent component(&Scene::Engine(), QUrl("qrc:/qt/qml/Orvex/Platform/media/VideoDecoder.qml"));
    std::unique_ptr<QObject> decoder(component.create());
    if (!decoder)
        throw std::runtime_error(component.errorString().toStdString());
    return decoder;
}

/// The decoder opens a stream on the main thread, with no time-out and no look at the certificate, and would follow
/// any of its own protocols. So it is given only an address that has just answered our own request.
Task CheckReachable(QString aUrl) {
    const QString scheme = QUrl(aUrl).scheme();
    if (scheme == "file" || scheme == "qrc")
        co_return;
    HttpRequest request{.Url = aUrl, .Timeout = OPEN_TIMEOUT, .MaxResponseSize = 1};
    request.Headers["Range"] = "bytes=0-0";
    HttpTransfer transfer(request);
    while (!transfer.Poll())
        co_await NextFrame();
    const HttpResponse& response = transfer.Response();
    // A host that ignores the range sends more than was asked for, which is answer enough.
    if (response.Status != 200 && response.Status != 206)
        throw std::runtime_error(response.ErrorText.toStdString());
}

} // namespace

VideoPlayer::VideoPlayer() {
    ChooseBackEnd();
}

void VideoPlayer::SetUrl(const QString& aUrl) {
    if (std::exchange(_Url, aUrl) != aUrl)
        Stop();
}

void VideoPlayer::Prepare() {
    if (!_IsPrepared && !_Opening.IsRunning(OPEN_TASK))
        _Opening.Start(OPEN_TASK, Open());
}

Task VideoPlayer::Open() {
    co_await NextFrame();
    try {
        const BackgroundWork work;
        co_await CheckReachable(_Url);
        _Decoder = MakeDecoder();
        SetSurface(_Surface);
        _Decoder->setProperty("source", QUrl(_Url));
        const double deadline = Time::Now() + OPEN_TIMEOUT;
        while (!Read("ready").toBool() && Read("failure").toString().isEmpty() && Time::Now() < deadline)
            co_await NextFrame();
    } catch (const std::exception& exception) {
        co_return Fail(exception.what());
    }
    if (!Read("ready").toBool() || !Read("hasVideo").toBool())
        co_return Fail(Read("failure").toString());
    _IsPrepared = true;
    if (_WantsToPlay)
        Play();
    PrepareCompleted();
}

void VideoPlayer::Play() {
    _WantsToPlay = true;
    if (!_IsPrepared)
        return Prepare();
    if (std::exchange(_IsAtEnd, false))
        _Decoder->setProperty("position", 0);
    Call("play");
}

void VideoPlayer::Pause() {
    if (IsPlaying())
        Call("pause");
    _WantsToPlay = false;
}

void VideoPlayer::Stop() {
    _Opening.StopAll();
    _Decoder.reset();
    _IsPrepared = _WantsToPlay = _IsAtEnd = _IsSeeking = false;
}

double VideoPlayer::Length() const {
    return _IsPrepared ? Read("duration").toDouble() / MILLISECONDS : 0;
}

double VideoPlayer::CurrentTime() const {
    return _IsAtEnd ? Length() : std::clamp(Read("position").toDouble() / MILLISECONDS, 0.0, Length());
}

bool VideoPlayer::CanSetTime() const {
    return _IsPrepared && Read("seekable").toBool();
}

void VideoPlayer::SetCurrentTime(double aSeconds) {
    if (!CanSetTime() || std::isnan(aSeconds))
        return;
    _IsAtEnd = false;
    _IsSeeking = true;
    _Decoder->setProperty("position", std::llround(std::clamp(aSeconds, 0.0, Length()) * MILLISECONDS));
}

QSize VideoPlayer::PictureSize() const {
    return _IsPrepared ? Read("pictureSize").toSize() : QSize();
}

void VideoPlayer::Update() {
    if (!_IsPrepared)
        return;
    if (const QString failure = Read("failure").toString(); !failure.isEmpty())
        return Fail(failure);
    if (std::exchange(_IsSeeking, false))
        return SeekCompleted();
    if (!Read("ended").toBool())
        return;
    _Decoder->setProperty("ended", false);
    _IsAtEnd = true;
    if (_IsLooping && _WantsToPlay)
        Play();
    else
        _WantsToPlay = false;
    EndReached();
}

void VideoPlayer::Fail(const QString& aReason) {
    Stop();
    ErrorReceived(aReason.isEmpty() ? "The video cannot be opened" : aReason);
}

void VideoPlayer::SetSurface(QQuickItem* aSurface) {
    _Surface = aSurface;
    if (_Decoder)
        _Decoder->setProperty("videoOutput", QVariant::fromValue<QObject*>(aSurface));
}

QVariant VideoPlayer::Read(const char* aProperty) const {
    return _Decoder ? _Decoder->property(aProperty) : QVariant();
}

void VideoPlayer::Call(const char* aFunction) const {
    QMetaObject::invokeMethod(_Decoder.get(), aFunction);
}

} // namespace Orvex
