/*
 * Turns an outfit and a viewpoint into a picture. Dress first makes sure that the right bundle is
 * on the stage and shows the outfit's parts, then the photographer takes the shot and a canvas
 * puts it over a reflection or a backdrop. The loaded model is kept between calls, so a change of
 * colour or accessories needs no new bundle.
 */
#include "sample/studio/Studio.h"

#include "platform/render/Photographer.h"
#include "sample/publishing/Bundles.h"
#include "sample/publishing/Paths.h"
#include "sample/range/PitchAndYaw.h"
#include "sample/studio/Backdrop.h"
#include "sample/studio/Canvas.h"

namespace Orvex::Sample {
namespace {

constexpr float BIKE_METRES = 2.15f;
constexpr float PORTRAIT_DISTANCE = 5.5f;

// The field of view spans the portrait's height at the target: half of 1.1 * 2.15 m is 1.18 m,
// which at 5.5 m gives about 24.3 degrees. That ties a bike length to `aLength` pixels, whatever
// the resolution.
Photographer::View PortraitView(float aBearing) {
    const float halfHeight = float(Portrait::HEIGHT) * BIKE_METRES / 2;
    return {.Target = {0, 0.6f, 0},
            .Pitch = 4,
            .Yaw = aBearing - 90,
            .Distance = PORTRAIT_DISTANCE,
            .FieldOfView = 2 * glm::degrees(std::atan(halfHeight / PORTRAIT_DISTANCE))};
}

Photographer::View ViewFrom(const Viewpoint& aView) {
    const glm::vec2 angles = PitchAndYaw(aView);
    return {aView.Target, angles.x, angles.y, glm::distance(aView.Eye, aView.Target), aView.FieldOfView};
}

/// What a polished floor shows is what a camera beneath it sees. The lower resolution serves as its blur.
QImage Reflection(Photographer& aPhotographer, Photographer::View aView, QSize aSize) {
    // Mirrors the camera in the floor at y = 0: a target at 0.6 goes to -0.6 and a pitch of 4 to
    // -4.
    aView.Target.y = -aView.Target.y;
    aView.Pitch = -aView.Pitch;
    aPhotographer.ShowShadow(false);
    const QImage fromBelow = aPhotographer.Take(aView, aSize / 3);
    // The same photographer takes the proper shot next, and that one needs its shadow.
    aPhotographer.ShowShadow(true);

    Canvas canvas(aSize);
    canvas.drawImage(canvas.Area(), fromBelow.mirrored());
    QLinearGradient fading(0, 0.74 * aSize.height(), 0, 0.97 * aSize.height());
    fading.setStops({{0, QColor(0, 0, 0, 110)}, {0.45, QColor(0, 0, 0, 36)}, {1, Qt::transparent}});
    // Keeps the reflection's colours and multiplies its opacity by the gradient's: about 43
    // percent down to 0.74 of the height, nothing from 0.97 on.
    canvas.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    canvas.fillRect(canvas.Area(), fading);
    return canvas.Finish();
}

/// A display without working GL gives empty pictures and no error.
QImage Checked(QImage aPicture) {
    // Looks down the middle column only and stops at the first pixel that is not transparent, so a
    // shot must have something there. A null picture has no rows and throws too.
    for (int y = 0; y < aPicture.height(); ++y) {
        if (qAlpha(aPicture.pixel(aPicture.width() / 2, y)) > 0)
            return aPicture;
    }
    throw std::runtime_error("The stage drew nothing: is OpenGL working on this display?");
}

} // namespace

Studio::Studio(const ContentFolder& aContent) : _Content(aContent) {}

// Defined here because the header only declares Photographer, and the unique pointer needs the
// whole type to delete it.
Studio::~Studio() = default;

Portrait Studio::ShootPortrait(const Outfit& aOutfit, float aBearing, int aLength) {
    Dress(aOutfit);
    const QSize size = (QSizeF(Portrait::WIDTH, Portrait::HEIGHT) * aLength).toSize();
    const Photographer::View view = PortraitView(aBearing);
    // The reflection lies underneath, so the bike and its shadow cover it where they overlap.
    Canvas canvas(Reflection(*_Photographer, view, size));
    canvas.drawImage(0, 0, Checked(_Photographer->Take(view, size)));
    return {canvas.Finish(), aOutfit.Finish().Main};
}

QImage Studio::ShootCloseUp(const Outfit& aOutfit, const Viewpoint& aView, QSize aSize) {
    Dress(aOutfit);
    Canvas canvas(CloseUpBackdrop(aSize));
    canvas.drawImage(0, 0, Checked(_Photographer->Take(ViewFrom(aView), aSize)));
    return canvas.Finish();
}

void Studio::Dress(const Outfit& aOutfit) {
    if (_Model != aOutfit.Bike) {
        const auto bundle = AssetBundle::Read(_Content.Prepare(Paths::Bundle(aOutfit.Bike->Id)));
        if (aOutfit.Bike->UsesSharedMaterials)
            bundle->TakeMaterialsFrom(*AssetBundle::Read(_Content.Prepare(Paths::Bundle(MATERIALS_BUNDLE))));
        // The old stage goes before the new one is built, so the two never exist together.
        _Photographer.reset();
        _Photographer = std::make_unique<Photographer>(*bundle);
        _Model = aOutfit.Bike;
    }
    // Runs for every shot, since the same bike may come back in another colour or with other
    // accessories.
    _Photographer->ShowParts(aOutfit.Parts());
}

} // namespace Orvex::Sample
