#pragma once

#include "platform/media/VideoImage.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/UICanvas.h"

namespace Orvex::Bikes {

/// Plays the splash video once, then brings in the main scene and removes the splash. A video that is missing, fails or
/// stalls only shortens the wait.
class LoadingSceneBehaviour : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::UICanvas* loaderCanvas MEMBER _LoaderCanvas)
    Q_PROPERTY(Orvex::VideoImage* splashVideoImage MEMBER _SplashVideoImage)
    Q_PROPERTY(Orvex::VideoPlayer* splashVideoPlayer MEMBER _SplashVideoPlayer)

protected:
    void Start() override;

private:
    Task Run();
    Task PlayVideo();
    Task LoadMainScene();
    void RemoveSplash();

    UICanvas* _LoaderCanvas = nullptr;
    VideoImage* _SplashVideoImage = nullptr;
    VideoPlayer* _SplashVideoPlayer = nullptr;
    bool _IsVideoOver = false;
};

} // namespace Orvex::Bikes
