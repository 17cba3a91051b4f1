/*
 * Builds a bike's luggage and the racks that carry it, as meshes set out from points of the
 * layout. X runs forward, y up and z out to the side. Two helpers shape a case or a bag around the
 * origin, and the public functions then move the result to its mount; for the panniers, Paired
 * adds the other side. PannierFoot and PANNIER_INNER_Z are shared by the frames and by both kinds
 * of pannier, so a change to either moves them together.
 */
#include "sample/bikes/accessories/Luggage.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Decal.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

// The frames keep their loop 9 inside this depth, at 203, while the panniers start here and grow
// outwards.
constexpr float PANNIER_INNER_Z = 212;

// The middle of the lower edge of a pannier, clear of the silencer.
Vec3 PannierFoot(const Layout& aBike) {
    const float overSilencer = aBike.Silencer.Outlet.y + aBike.Silencer.Radius + 22;
    // The higher of the two limits wins: with the tail mount at 800 and overSilencer at 552, the
    // foot is at max(530, 552) = 552. Z stays 0 because the callers bring in the depth.
    return {aBike.Rear.X - 10, std::max(aBike.TailMount.y - 270, overSilencer), 0};
}

bool CarriesAlloyCases(const Layout& aBike) {
    return aBike.Style == BodyStyle::Adventure;
}

// A square expedition case with a painted lid, standing on the origin.
Mesh AlloyCase(Vec3 aSize) {
    // aGrowth is split between both sides, so -10 draws each wall in by 5.
    const auto layer = [&](float aFrom, float aTo, float aGrowth, float aBevel, MaterialId aFinish) {
        return Box({0, (aFrom + aTo) / 2, 0}, {aSize.x + aGrowth, aTo - aFrom, aSize.z + aGrowth}, aBevel, aFinish);
    };
    const float seam = aSize.y - 64;
    Mesh side;
    // The sign picks the front or back corner, but in the last box it picks the lower or upper
    // rib: with the seam at 226 they lie at 81 and 145.
    for (const float end : {-1.f, 1.f}) {
        const float x = end * (aSize.x / 2 - 24);
        side += Box({x, 25, aSize.z / 2 - 27}, {52, 54, 52}, 12, PLASTIC) +
                Box({x, aSize.y - 21, aSize.z / 2 - 27}, {52, 46, 52}, 12, PLASTIC) +
                Box({0.5f * x, seam - 6, aSize.z / 2 - 6}, {32, 62, 12}, 4, PLASTIC) +
                Box({0, seam / 2 + 32 * end, aSize.z / 2 - 8}, {aSize.x - 130, 16, 12}, 4, ALLOY);
    }
    // The shell rises 10 past the seam into the lid, and the band, 3 further out on each side,
    // covers the joint. At height 290 the seam is 226: shell 0 to 236, band 219 to 233, lid 226 to
    // 290.
    return layer(0, seam + 10, -10, 14, ALLOY) + layer(seam - 7, seam + 7, -4, 5, PLASTIC) +
           layer(seam, aSize.y, -10, 14, PAINT) + side.Paired();
}

// A padded bag with a zip round its lid and two straps, standing on the origin.
Mesh SoftBag(const Outline& aSide, float aHalfWidth, float aLidHeight, MaterialId aFinish) {
    const Mesh bag = Slab(aSide, -aHalfWidth, aHalfWidth, 34, aFinish, 50);
    const Bounds bounds = bag.Extent();
    const auto band = [&](Vec2 aLow, Vec2 aHigh, MaterialId aBand, int aLayer) {
        return Decal(bag, {aLow, {aHigh.x, aLow.y}, aHigh, {aLow.x, aHigh.y}}, aBand, aLayer);
    };
    // The limits of 500 lie well beyond the outlines in use, so the bands run off the bag's edges.
    // Bands cross one another, hence a separate layer for lid, zip and strap.
    Mesh trim =
        band({-500, aLidHeight}, {500, 500}, VINYL, 1) + band({-500, aLidHeight - 3}, {500, aLidHeight + 3}, SIGNAL, 3);
    // Strap positions scale with the bag, so the outline has to straddle x = 0. Ends at -205 and
    // 205 put the straps near -92 and 92.
    for (const float x : {0.45f * bounds.Low.x, 0.45f * bounds.High.x}) {
        trim +=
            band({x - 12, -100}, {x + 12, 500}, PLASTIC, 5) +
            Box({x, aLidHeight - 26, aHalfWidth + 1}, {32, 26, 10}, 3, ALLOY) +
            TopDecal(bag, {{x - 12, 0}, {x + 12, 0}, {x + 12, aHalfWidth - 25}, {x - 12, aHalfWidth - 25}}, PLASTIC, 5);
    }
    return bag + trim.Paired();
}

} // namespace

Mesh LuggageRack(const Layout& aBike) {
    // Brings the slats' top faces to half a unit below Rack: -9 + 4 + 4.5 = -0.5.
    const Vec3 top = aBike.Rack - Vec3(0, 9, 0);
    Mesh rack =
        Tube(Bent(Symmetric({aBike.TailMount, top + Vec3(135, 0, 135), top + Vec3(-130, 0, 105)}), 45), 10, FRAME) +
        Rod(aBike.TailMount + Vec3(-60, 25, -15), top + Vec3(-20, 0, 117), 8, FRAME).Paired();
    // The slats widen forwards at the rate of the loop, whose half width goes from 105 at the back
    // to 135 at the front, so their ends stay on the tube.
    for (const float x : {-85.f, -25.f, 35.f, 90.f})
        rack += Box(top + Vec3(x, 4, 0), {36, 9, 240 + 0.22f * x}, 3, ALLOY);
    return rack;
}

Mesh TopBox(const Layout& aBike) {
    const Vec3 foot = aBike.Rack - Vec3(20, 0, 0);
    if (CarriesAlloyCases(aBike))
        return AlloyCase({350, 290, 440}).Moved(foot);
    const Mesh lid = Slab({{176, 95}, {-200, 115}, {-165, 250}, {10, 292}, {160, 275}}, -232, 232, 58, PAINT, 75);
    return (Slab({{150, 0}, {-140, 0}, {-196, 175}, {178, 160}}, -222, 222, 42, PLASTIC, 55) + lid +
            Decal(lid, {{200, 150}, {-220, 172}, {-220, 90}, {200, 90}}, FRAME).Paired() +
            Box({-178, 112, 0}, {22, 26, 270}, 8, TAIL_LAMP) + Box({-190, 168, 0}, {16, 44, 70}, 6, ALLOY))
        .Moved(foot);
}

Mesh TopBoxPad(const Layout& aBike) {
    // Placed from Rack itself, without the box's shift of 20. The backs of the pads, at 136 and
    // 130, still sink into the alloy case, whose shell ends at 170 - 20 = 150.
    return (Box({162, 190, 0}, {52, 120, 270}, 24, VINYL) + Box({152, 90, 0}, {44, 62, 210}, 20, VINYL) +
            Rod({188, 190, -100}, {188, 190, 100}, 2, WHITE))
        .Moved(aBike.Rack);
}

Mesh PannierFrames(const Layout& aBike) {
    const Vec3 foot = AtDepth(PannierFoot(aBike), PANNIER_INNER_Z - 9);
    const auto at = [&](float aX, float aY) { return foot + Vec3(aX, aY, 0); };
    // The loop starts and ends halfway along its top edge, so that all four corners are inner
    // points that Bent can round.
    return (Tube(Bent({at(0, 260), at(165, 260), at(125, 50), at(-135, 50), at(-150, 260), at(0, 260)}, 40), 9, FRAME) +
            Rod(at(90, 260), aBike.TailMount + Vec3(60, -15, -20), 8, FRAME) +
            Rod(at(-70, 260), aBike.TailMount + Vec3(-70, 25, -30), 8, FRAME) +
            Rod(at(135, 90), aBike.Silencer.Hanger, 8, FRAME) + Bolt(at(90, 260) + 8.f * Z_AXIS, 9) +
            Bolt(at(-70, 260) + 8.f * Z_AXIS, 9))
        .Paired();
}

Mesh HardPanniers(const Layout& aBike) {
    const float outer = aBike.HalfWidth();
    const Vec3 foot = PannierFoot(aBike);
    // The case is centred on its origin, so it goes to the middle of the space: a half width of
    // 480 gives a depth of 268 centred at 346, which spans 212 to 480.
    if (CarriesAlloyCases(aBike))
        return AlloyCase({450, 330, outer - PANNIER_INNER_Z})
            .Moved(AtDepth(foot, (outer + PANNIER_INNER_Z) / 2))
            .Paired();
    const Outline side{{150, 0}, {-170, 15}, {-280, 190}, {-245, 335}, {120, 340}, {250, 250}};
    const Mesh lid = Slab(side, PANNIER_INNER_Z + 10, outer - 2, 62, PAINT, 85);
    return (Slab(side, PANNIER_INNER_Z, PANNIER_INNER_Z + 80, 14, PLASTIC, 80) + lid +
            Decal(lid, {{260, 130}, {-290, 175}, {-290, -10}, {260, -10}}, ACCENT) +
            Decal(lid, {{-120, 215}, {-270, 228}, {-270, 206}, {-140, 200}}, TAIL_LAMP, 2) +
            Tube(Bent({{-130, 330, 255}, {-115, 362, 255}, {15, 364, 255}, {30, 330, 255}}, 18), 9, PLASTIC))
        .Moved(foot)
        .Paired();
}

Mesh FabricPanniers(const Layout& aBike) {
    // The 8 leaves room for the buckles, which stand 6 proud of the bag. A half width of 480 gives
    // 130, so the bag ends at 472 and the buckles at 478.
    const float halfWidth = (aBike.HalfWidth() - 8 - PANNIER_INNER_Z) / 2;
    const MaterialId finish = aBike.Style == BodyStyle::Scrambler ? LEATHER : FABRIC;
    return SoftBag({{150, 15}, {-180, 25}, {-205, 300}, {205, 295}}, halfWidth, 195, finish)
        .Moved(AtDepth(PannierFoot(aBike), PANNIER_INNER_Z + halfWidth))
        .Paired();
}

Mesh BagOnTank(const Layout& aBike) {
    return SoftBag({{135, -44}, {-160, -62}, {-150, 85}, {-30, 100}, {120, 45}}, 100, 30, FABRIC)
        .Moved(aBike.TankTop - Vec3(15, 0, 0));
}

Mesh BagOnPillion(const Layout& aBike) {
    const SeatSection& front = aBike.Pillion[1];
    const SeatSection& back = aBike.Pillion[2];
    // The sections must differ in X, or this divides by zero. A back section 200 behind the front
    // one and 40 higher gives atan(-0.2), about -11.3 degrees.
    const float slope = glm::degrees(std::atan((back.Top - front.Top) / (back.X - front.X)));
    // The bag is turned while still around the origin and moved afterwards; the other order would
    // swing it away from the seat.
    return SoftBag({{130, -30}, {-125, -30}, {-125, 125}, {60, 125}}, front.HalfWidth + 14, 70, FABRIC)
        .Turned(slope)
        .Moved({(front.X + back.X) / 2 + 10, (front.Top + back.Top) / 2, 0});
}

} // namespace Orvex::Sample::Bikes
