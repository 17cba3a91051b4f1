/*
 * Publishes the videos by shooting on the calling thread and encoding on others. The splash video
 * is written first, then the shared footage is shot and each onboarding video gets a thread that
 * reads it. After that each model's stills are shot in turn, and a thread cuts its films while the
 * next model is on the stage. The threads share only finished stills and the content folder, never
 * the studio.
 */
#include "sample/studio/Videos.h"

#include "sample/publishing/FilmPage.h"
#include "sample/publishing/Paths.h"
#include "sample/studio/ModelFilm.h"
#include "sample/studio/OnboardingFilm.h"
#include "sample/studio/SplashVideo.h"
#include "sample/studio/Studio.h"
#include "sample/studio/VideoFile.h"

#include <future>
#include <list>

namespace Orvex::Sample {
namespace {

struct Device {
    const char* Name;
    QSize Upright;
};

constexpr Device DEVICES[] = {{"phone", {720, 1280}}, {"ipad", {864, 1152}}};

void WriteOnboarding(const QString& aFile, const Onboarding& aOnboarding, const Footage& aFootage, QSize aUpright) {
    // A landscape onboarding uses the same device on its side: 720 by 1280 becomes 1280 by 720.
    const QSize size = aOnboarding.IsLandscape ? aUpright.transposed() : aUpright;
    const OnboardingFilm film(aOnboarding, aFootage, size);
    WriteVideo(aFile, size, Onboarding::SCENES * Onboarding::SCENE_SECONDS,
               [&](double aTime) { return film.FrameAt(aTime); });
}

/// The films of one model, with their pages.
void WriteFilms(const ContentFolder& aContent, const std::vector<ModelFilm>& aFilms) {
    for (const ModelFilm& film : aFilms) {
        WriteVideo(aContent.Prepare(Paths::FilmFile(film.Entry(), film.Bike())), ModelFilm::SIZE, film.Length(),
                   [&](double aTime) { return film.FrameAt(aTime); });
        aContent.Write(Paths::WatchPage(film.Entry(), film.Bike()),
                       FilmPage(film.Entry(), film.Bike(), ModelFilm::SIZE));
    }
}

} // namespace

void PublishVideos(const ContentFolder& aContent) {
    WriteSplashVideo(aContent.Prepare(Paths::SPLASH_VIDEO));

    Studio studio(aContent);
    const Footage footage = ShootFootage(studio);
    // Declared before the cuts that read them, which end first.
    std::list<std::vector<ModelFilm>> films;
    std::vector<std::future<void>> videos;
    for (const Onboarding& onboarding : {RANGE_ONBOARDING, SHOWROOM_ONBOARDING}) {
        for (const Device& device : DEVICES) {
            // The onboarding is copied into the thread, as the list it comes from ends with the
            // loop. The footage is shared by reference and must not change from here on.
            videos.push_back(std::async(std::launch::async, WriteOnboarding,
                                        aContent.Prepare(Paths::OnboardingVideo(onboarding, device.Name)), onboarding,
                                        std::cref(footage), device.Upright));
        }
    }
    // The studio holds one model at a time, so each model's films are shot together, while the others are cut.
    for (const Model& model : Models()) {
        // A list does not move its elements when it grows, so the reference given to a thread
        // stays valid as later models are added.
        std::vector<ModelFilm>& ofModel = films.emplace_back();
        for (const Film& film : FILMS)
            ofModel.emplace_back(film, model, studio);
        // Started only once the model's last film is in, because adding to the vector could move
        // the films while they are read.
        videos.push_back(std::async(std::launch::async, WriteFilms, std::cref(aContent), std::cref(ofModel)));
    }
    // `get` waits and rethrows what a thread threw. The futures left over then still wait in their
    // destructors, before the films and the footage are destroyed.
    for (auto& video : videos)
        video.get();
}

} // namespace Orvex::Sample
