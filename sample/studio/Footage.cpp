/*
 * Takes every still that the Footage structure holds, one group after the other, through the same
 * Studio. Models are picked by fixed ids, and the order of the shots is the order in the vectors.
 * Outfits only point to their model.
 */
#include "sample/studio/Footage.h"

#include "sample/range/Onboardings.h"
#include "sample/studio/Studio.h"
#include "sample/studio/Timing.h"
#include "sample/studio/VideoFile.h"

namespace Orvex::Sample {
namespace {

constexpr int LENGTH = 720;

std::vector<Portrait> ShootTurntable(Studio& aStudio, const Outfit& aOutfit) {
    // Rounded up, so that a part of a frame at the end still has its picture: 100.5 frames would
    // give 101.
    const int frames = int(std::ceil(Onboarding::SCENE_SECONDS * VIDEO_FRAME_RATE));
    std::vector<Portrait> portraits;
    // The bearing starts from 25, and Rise sets how much of the further 100 is added at each
    // frame.
    for (int frame = 0; frame < frames; ++frame)
        portraits.push_back(aStudio.ShootPortrait(aOutfit, float(25 + 100 * Rise(frame, 0, frames)), LENGTH));
    return portraits;
}

} // namespace

Footage ShootFootage(Studio& aStudio) {
    const Model& sports = ModelById("Morvane-2019");
    Footage footage{.Turntable = ShootTurntable(aStudio, {&sports}),
                    .Detailed = aStudio.ShootPortrait({&sports}, 70, 2 * LENGTH)};
    for (const auto point : {PointOfInterest::Headlamp, PointOfInterest::Brake, PointOfInterest::Exhaust})
        footage.CloseUps.push_back(aStudio.ShootCloseUp({&sports}, ViewOf(sports.Style, point), {1360, 960}));

    for (const char* id : {"Lumetra", "Korvath", "Pellino"})
        footage.Models.push_back(aStudio.ShootPortrait({&ModelById(id)}, 65, LENGTH));

    const Model& naked = ModelById("Ardessa");
    for (size_t colour = 0; colour < naked.Colours.size(); ++colour)
        footage.Colours.push_back(aStudio.ShootPortrait({&naked, colour}, 60, LENGTH));

    // The same outfit is carried through the loop and only ever gains accessories: the four
    // pictures show 0, 1, 3 and 6 of them.
    Outfit traveller{&ModelById("Quessar"), 1};
    for (const QStringList& more : std::initializer_list<QStringList>{
             {}, {"side-cases"}, {"top-case", "tank-bag"}, {"tall-screen", "explorer-pack", "fog-lamps"}}) {
        traveller.Accessories += more;
        footage.Accessories.push_back(aStudio.ShootPortrait(traveller, 72, LENGTH));
    }
    return footage;
}

} // namespace Orvex::Sample
