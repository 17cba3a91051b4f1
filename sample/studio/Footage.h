#pragma once

#include "sample/studio/Portrait.h"

#include <vector>

namespace Orvex::Sample {

class Studio;

/// The stills from which the onboarding videos are cut. They are shot once, since rendering every frame of four videos
/// would take longer than all the rest of the range.
struct Footage {
    /// One picture a frame, for the length of a scene.
    std::vector<Portrait> Turntable;
    std::vector<Portrait> Models;
    std::vector<Portrait> Colours;
    /// One bike, with more fitted in each picture.
    std::vector<Portrait> Accessories;
    /// Large enough to zoom into.
    Portrait Detailed;
    /// With their backdrop.
    std::vector<QImage> CloseUps;
};

Footage ShootFootage(Studio& aStudio);

} // namespace Orvex::Sample
