/*
 * Chooses where the camera stands and what it looks at for a point of interest, an accessory or an
 * exhibit. Each case picks a target from the bike's layout, with an offset in life-size
 * millimetres, and a bearing, elevation and distance; Looking turns these into scene coordinates.
 * Because targets come from the layout, one set of angles serves all body styles, with the
 * scooter's engine as the exception.
 */
#include "sample/bikes/BikeBuilder.h"
#include "sample/bikes/Layout.h"

namespace Orvex::Sample {

using namespace Bikes;

namespace {

// Looks at a point of the bike from aDistance away; the bearing runs from its nose round its right side.
Viewpoint Looking(Vec3 aTarget, float aScale, float aBearing, float aElevation, float aDistance) {
    // The distance is split into a height and a length along the ground, and that length is then
    // swung round the bike. At 1200 away, elevation 8 and bearing 36, the camera is 167 up, 961
    // ahead and 698 to the right.
    const Vec2 rise = Polar(aDistance, aElevation);
    const Vec2 around = Polar(rise.x, aBearing);
    // Millimetres become metres at the bike's scale, and z changes sign because the scene counts
    // it the other way. The distance is scaled too, so bikes of different scale are framed alike.
    const Vec3 toScene = Vec3(1, 1, -1) * aScale / 1000.f;
    return {(aTarget + Vec3(around.x, rise.y, around.y)) * toScene, aTarget * toScene};
}

// The cushion must not be empty. Of five sections this takes the third, and of four also the
// third.
Vec3 MiddleOf(const std::vector<SeatSection>& aCushion) {
    const SeatSection& section = aCushion[aCushion.size() / 2];
    return {section.X, section.Top, 0};
}

} // namespace

Viewpoint ViewOf(BodyStyle aStyle, PointOfInterest aPoint) {
    const Layout& bike = LayoutOf(aStyle);
    switch (aPoint) {
    case PointOfInterest::Headlamp:
        return Looking(bike.Headlamp + Vec3(-60, 20, 0), bike.Scale, 36, 8, 1200);
    case PointOfInterest::Engine:
        // The target lies to the left near the rear wheel, so the camera goes to the left as well:
        // a negative bearing runs round that side.
        if (aStyle == BodyStyle::Scooter)
            return Looking({-480, 330, -100}, bike.Scale, -100, 8, 1600);
        return Looking(bike.Crankshaft() + Vec3(0, 90, 120), bike.Scale, 80, 8, 1600);
    case PointOfInterest::Brake:
        return Looking(bike.Front.Axle() + Vec3(-30, 30, 60), bike.Scale, 65, 8, 1400);
    case PointOfInterest::Cockpit:
        return Looking(bike.Dash - Vec3(70, 30, 0), bike.Scale, 160, 32, 1150);
    case PointOfInterest::Exhaust:
        // Aims 60 percent of the way from inlet to outlet; for the sports bike that is x = -330 -
        // 0.6 * 370 = -552.
        return Looking(glm::mix(bike.Silencer.Inlet, bike.Silencer.Outlet, 0.6f), bike.Scale, 125, 10, 1500);
    case PointOfInterest::Seat:
        break;
    }
    return Looking(MiddleOf(bike.Seat) - Vec3(100, 0, 0), bike.Scale, 115, 28, 1700);
}

// Ask only for shapes that OfferedShapes lists for the style, since a layout may leave the points
// of the others unset.
Viewpoint ViewOf(BodyStyle aStyle, AccessoryShape aShape) {
    using enum AccessoryShape;
    const Layout& bike = LayoutOf(aStyle);
    switch (aShape) {
    case Rack:
        return Looking(bike.Rack + Vec3(60, -40, 0), bike.Scale, 125, 28, 1300);
    case TopCase:
        return Looking(bike.Rack + Vec3(30, 90, 0), bike.Scale, 130, 16, 1600);
    case Backrest:
        return Looking(bike.Rack + Vec3(120, 110, 0), bike.Scale, 50, 18, 1400);
    case CaseMounts:
    case SideCases:
    case SoftPanniers:
        return Looking(bike.TailMount + Vec3(0, -90, 120), bike.Scale, 120, 14, 1800);
    case TankBag:
        return Looking(bike.TankTop + Vec3(0, 30, 0), bike.Scale, 110, 22, 1300);
    case TailBag:
    case SeatCowl:
        return Looking(MiddleOf(bike.Pillion) + Vec3(30, 20, 0), bike.Scale, 115, 22, 1300);
    case TallScreen:
    case TintedScreen:
        // The first point of each edge is on the middle line, so this is halfway up the centre of
        // the screen.
        return Looking(glm::mix(bike.Screen.Foot[0], bike.Screen.Top[0], 0.5f), bike.Scale, 42, 10, 1400);
    case ComfortSeat:
        return ViewOf(aStyle, PointOfInterest::Seat);
    case FrameSliders:
        return Looking(bike.Slider, bike.Scale, 60, 16, 750);
    case EngineGuard:
        return Looking(bike.Crankshaft() + Vec3(150, 130, 180), bike.Scale, 58, 10, 1400);
    case SkidPlate:
        return Looking(bike.Crankshaft() + Vec3(80, -130, 100), bike.Scale, 68, 4, 1300);
    case HandGuards:
        return Looking(bike.Grip + Vec3(50, 0, 30), bike.Scale, 45, 18, 950);
    case SportExhaust:
    case CarbonExhaust:
        return ViewOf(aStyle, PointOfInterest::Exhaust);
    case FogLamps:
        return Looking(bike.FogMount, bike.Scale, 32, 6, 1200);
    case Navigator:
        return ViewOf(aStyle, PointOfInterest::Cockpit);
    case RimStripes:
        break;
    }
    return Looking(bike.Front.Axle(), bike.Scale, 68, 8, 1600);
}

// No layout is involved, so the scale is 1 and the target is a fixed point 0.62 above the ground
// in the scene.
Viewpoint ViewOf(Technology aTechnology) {
    return Looking({0, 620, 0}, 1, aTechnology == Technology::Engine ? 42 : 48, 14, 2500);
}

} // namespace Orvex::Sample
