#include "apps/configurator/splash/LoadingSceneBehaviour.h"

#include "apps/configurator/Scenes.h"
#include "platform/async/Worker.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace Orvex::Bikes {

namespace {

/// Seconds that the player may take to prepare, or to reach the end after it is due.
constexpr double PATIENCE = 5;

} // namespace

void LoadingSceneBehaviour::Start() {
    FrameLoop::Instance().SetTargetFrameRate(60);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    StartTask(Run());
}

Task LoadingSceneBehaviour::Run() {
    if (_SplashVideoImage && _SplashVideoPlayer)
        co_await PlayVideo();
    co_await LoadMainScene();
    RemoveSplash();
}

Task LoadingSceneBehaviour::PlayVideo() {
    VideoPlayer* player = _SplashVideoPlayer;
    player->EndReached.Add(this, [this] { _IsVideoOver = true; });
    player->ErrorReceived.Add(this, [this](const QString&) { _IsVideoOver = true; });
    _SplashVideoImage->SetAlpha(0);
    player->SetLooping(false);
    player->Prepare();

    double deadline = Time::Now() + PATIENCE;
    while (!player->IsPrepared()) {
        if (_IsVideoOver || Time::Now() > deadline)
            co_return;
        co_await NextFrame();
    }

    _SplashVideoImage->SetPlayer(player);
    player->Play();
    _SplashVideoImage->SetAlpha(1);
    deadline = Time::Now() + player->Length() + PATIENCE;
    while (!_IsVideoOver && Time::Now() <= deadline)
        co_await NextFrame();
}

Task LoadingSceneBehaviour::LoadMainScene() {
    // The scene's files are read on another thread; its objects exist, and start, only from the instantiation on.
    QQmlComponent scene(&Scene::Engine(), QUrl(Scenes::MAIN), QQmlComponent::Asynchronous);
    {
        // A clock stepped by hand has to give that thread real time.
        const BackgroundWork reading;
        while (scene.isLoading())
            co_await NextFrame();
    }
    Scene::Instantiate(&scene, nullptr);
}

void LoadingSceneBehaviour::RemoveSplash() {
    // The picture and the player go with their canvas.
    _SplashVideoImage = nullptr;
    _SplashVideoPlayer = nullptr;
    if (_LoaderCanvas)
        std::exchange(_LoaderCanvas, nullptr)->Destroy();
}

} // namespace Orvex::Bikes
