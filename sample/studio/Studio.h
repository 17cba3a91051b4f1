#pragma once

#include "sample/publishing/ContentFolder.h"
#include "sample/studio/Outfit.h"
#include "sample/studio/Portrait.h"

namespace Orvex {
class Photographer;
}

namespace Orvex::Sample {

/// Photographs the published bundles on the applications' own stage. It holds one model at a time, so shots of the
/// same model are best taken together. Keep only one studio at a time.
class Studio {
public:
    explicit Studio(const ContentFolder& aContent);
    ~Studio();

    /// The bearing runs from the bike's nose round its right side; `aLength` is the bike's length in pixels.
    Portrait ShootPortrait(const Outfit& aOutfit, float aBearing, int aLength);
    /// With its backdrop.
    QImage ShootCloseUp(const Outfit& aOutfit, const Viewpoint& aView, QSize aSize);

private:
    void Dress(const Outfit& aOutfit);

    const ContentFolder& _Content;
    const Model* _Model = nullptr;
    std::unique_ptr<Photographer> _Photographer;
};

} // namespace Orvex::Sample
