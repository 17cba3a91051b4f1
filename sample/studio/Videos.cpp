#include "sample/studio/Videos.h"

#include "sample/publishing/Paths.h"
#include "sample/studio/OnboardingFilm.h"
#include "sample/studio/SplashVideo.h"
#include "sample/studio/Studio.h"
#include "sample/studio/VideoFile.h"

#include <future>

namespace Orvex::Sample {
namespace {

struct Device {
    const char* Name;
    QSize Upright;
};

constexpr Device DEVICES[] = {{"phone", {720, 1280}}, {"ipad", {864, 1152}}};

void WriteOnboarding(const QString& aFile, const Onboarding& aOnboarding, const Footage& aFootage, QSize aUpright) {
    const QSize size = aOnboarding.IsLandscape ? aUpright.transposed() : aUpright;
    const OnboardingFilm film(aOnboarding, aFootage, size);
    WriteVideo(aFile, size, Onboarding::SCENES * Onboarding::SCENE_SECONDS,
               [&](double aTime) { return film.FrameAt(aTime); });
}

} // namespace

void PublishVideos(const ContentFolder& aContent) {
    WriteSplashVideo(aContent.Prepare(Paths::SPLASH_VIDEO));

    Studio studio(aContent);
    const Footage footage = ShootFootage(studio);
    std::vector<std::future<void>> videos;
    for (const Onboarding& onboarding : {RANGE_ONBOARDING, SHOWROOM_ONBOARDING}) {
        for (const Device& device : DEVICES) {
            videos.push_back(std::async(std::launch::async, WriteOnboarding,
                                        aContent.Prepare(Paths::OnboardingVideo(onboarding, device.Name)), onboarding,
                                        std::cref(footage), device.Upright));
        }
    }
    for (auto& video : videos)
        video.get();
}

} // namespace Orvex::Sample
