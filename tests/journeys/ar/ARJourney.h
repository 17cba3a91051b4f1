#pragma once

#include "tests/journeys/support/ConfiguratorJourney.h"

#include "platform/render/VideoBackground.h"
#include "sample/studio/MarkerClip.h"
#include "sample/studio/VideoFile.h"
#include "showroom/ar/ARProxy.h"

namespace Orvex::Testing {

/// The configurator with the sample clip as its camera.
class ARJourney : public ConfiguratorJourney {
protected:
    ARJourney() { UseCamera(ORVEX_SAMPLE_DIR "/ar/clip.mp4"); }
    ~ARJourney() override { qunsetenv("ORVEX_CAMERA"); }

    static void UseCamera(const QString& aFile) { qputenv("ORVEX_CAMERA", aFile.toLocal8Bit()); }

    /// Makes the camera one that stands still in the sample clip's room, filmed for a second.
    static void Film(const QString& aName, Sample::MarkerClip::Options aOptions) {
        aOptions.Size = {640, 480};
        const QString file = Sandbox::Folder() + '/' + aName + ".mp4";
        const QImage still = Sample::MarkerClip(aOptions).FrameAt(0);
        Sample::WriteVideo(file, aOptions.Size, 1, [&](double) { return still; });
        UseCamera(file);
    }

    static Bikes::Model::Proxies::ARProxy& Session() { return Get<Bikes::Model::Proxies::ARProxy>(); }
    static bool IsCameraOn() { return Scene::FindOfType<Tracker>()->Status() != Tracker::State::Off; }

    void StartAR() {
        Tap("StartARButton");
        WaitForAR();
    }
};

} // namespace Orvex::Testing
