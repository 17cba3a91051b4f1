/*
 * Builds the frames and the rear support in bike coordinates, with x forward, y up and z out to
 * the side. Each builder draws one side, hung on layout points such as the pivot and the steering
 * head, and mirrors it with Paired. Parts that lie on the centre line, sit on one side only or are
 * already mirrored join after that call, or they would be drawn twice.
 */
#include "sample/bikes/components/Frames.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/bikes/components/Suspension.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

// Steps 48 back from the point on the fork, so the front tubes end behind it and follow a change
// of clamp height.
Vec3 SteeringHead(const Layout& aBike, float aBelowClamp) {
    return aBike.ForkAt(aBike.ClampHeight - aBelowClamp, 22) - Vec3(48, 0, 0);
}

// The ribs are 8 wide on a pitch of 13: the first covers 26 to 34 and the last 78 to 86, within
// the bar's 92.
Mesh Footrest(Vec3 aRoot) {
    Mesh rest = Rod(aRoot, aRoot + 92.f * Z_AXIS, 10, ALLOY);
    for (int rib = 0; rib < 5; ++rib)
        rest += Rod(aRoot + Z_AXIS * (26.f + 13 * rib), aRoot + Z_AXIS * (34.f + 13 * rib), 14, TYRE);
    return rest;
}

Mesh RiderFootrests(const Layout& aBike) {
    const Mesh side = Slab({{-15, 20}, {-70, 30}, {-175, 55}, {-185, 25}, {-115, -70}, {-85, -72}, {-15, -50}}, 166,
                           175, 3, ALLOY, 12) +
                      Slab({{-100, 12}, {-158, 32}, {-112, -30}}, 170, 176, 1, CAVITY, 6) + Bolt({-32, 5, 175}) +
                      Bolt({-32, -36, 175}) + Footrest({-98, -54, 172}) +
                      Beam({{{-98, -56, 184}, 10, 4}, {{-20, -84, 192}, 7, 4}, {{45, -86, 200}, 6, 4}}, ALLOY) +
                      Rod({45, -86, 196}, {45, -86, 240}, 9, TYRE);
    // Lies at negative z alone, so it is added to the finished pair. The move to the pivot comes
    // last, as everything here is drawn around the origin.
    const Mesh stand = Tube(Bent({{10, -170, -140}, {-40, -185, -165}, {-260, -150, -175}}, 30), 10, FRAME);
    return (side.Paired() + stand).Moved(aBike.Pivot);
}

// One side only, for the caller to pair. The slab spans z from 126 to 166, and the spar of
// TwinSparFrame ends at 146, in its middle.
Mesh PivotPlate(const Layout& aBike, MaterialId aFinish) {
    return (Slab({{-40, 170}, {55, 185}, {50, 90}, {36, -20}, {48, -130}, {0, -150}, {-48, -70}, {-58, 60}}, 126, 166,
                 12, aFinish, 30) +
            Rod({0, 0, 160}, {0, 0, 170}, 24, ALLOY) + Bolt({0, 0, 170}, 13) + Bolt({18, -112, 166}, 9) +
            Bolt({8, 140, 166}, 9))
        .Moved(aBike.Pivot);
}

} // namespace

Mesh TwinSparFrame(const Layout& aBike, MaterialId aFinish) {
    const Vec3 pivot = aBike.Pivot;
    const Mesh spar = Beam({{SteeringHead(aBike, 105), 70, 18},
                            {pivot + Vec3(400, 295, 135), 58, 22},
                            {pivot + Vec3(170, 232, 150), 52, 22},
                            {pivot + Vec3(20, 140, 148), 48, 21},
                            {pivot + Vec3(0, 60, 146), 40, 19}},
                           aFinish);
    return (spar + PivotPlate(aBike, aFinish)).Paired() + RiderFootrests(aBike);
}

Mesh TrellisFrame(const Layout& aBike, MaterialId aFinish) {
    const auto at = [&](float aX, float aY, float aZ) { return aBike.Pivot + Vec3(aX, aY, aZ); };
    const Path upper{SteeringHead(aBike, 55), at(360, 335, 150), at(150, 268, 156), at(0, 175, 146)};
    const Path lower{SteeringHead(aBike, 170), at(420, 200, 172), at(240, 160, 174), at(30, 120, 148)};
    Mesh side = Tube(Bent(upper, 30), 16, aFinish) + Tube(Bent(lower, 30), 16, aFinish) + PivotPlate(aBike, FRAME);
    // Zigzags between the two tubes, which gives four struts. The last point of either tube is
    // left out, as it ends at the pivot plate.
    const Path lacing{upper[0], lower[1], upper[1], lower[2], upper[2]};
    for (std::size_t i = 1; i < lacing.size(); ++i)
        side += Tube({lacing[i - 1], lacing[i]}, 12, aFinish);
    for (const Vec3 mount : {lower[1], lower[2]})
        side += Rod(mount - 50.f * Z_AXIS, mount + 18.f * Z_AXIS, 20, aFinish) + Bolt(mount + 18.f * Z_AXIS, 10);
    return side.Paired() + RiderFootrests(aBike);
}

Mesh CradleFrame(const Layout& aBike) {
    // Only the head, the pivot plate and the rider's footrests follow the layout here. The other
    // points are fixed bike coordinates and have to be changed along with a layout that moves the
    // pivot.
    const Vec3 head = SteeringHead(aBike, 150);
    const Mesh side =
        Tube(Bent({head, {335, 560, 70}, {250, 175, 105}, {-175, 185, 125}, {-205, 470, 140}, {-170, 760, 100}}, 90),
             15, GLOSS) +
        Tube(Bent({{-200, 440, 140}, {-400, 560, 130}, {-620, 755, 118}}, 60), 13, GLOSS) + PivotPlate(aBike, FRAME) +
        Tube({{-200, 440, 150}, {-400, 500, 150}, {-525, 500, 150}}, 10, GLOSS) + Footrest({-470, 500, 150});
    const Mesh loop =
        Tube(Bent(Symmetric({{330, 800, 20}, {-150, 755, 105}, {-500, 755, 122}, {-890, 765, 112}}), 100), 14, GLOSS);
    return side.Paired() + loop + RiderFootrests(aBike);
}

Mesh MonoshockRear(const Layout& aBike, MaterialId aArmFinish) {
    const Vec3 pivot = aBike.Pivot;
    const Vec3 tail = aBike.TailMount;
    const Vec3 strut = pivot + Vec3(-25, 120, 132);
    // The silencer's strap ends at this same hanger, so moving it shifts the pillion footrest and
    // its stay too.
    const Vec3 peg = aBike.Silencer.Hanger;
    const Mesh side =
        Beam({{strut, 20, 11}, {tail - Vec3(0, 0, 14), 13, 9}}, FRAME) +
        Tube(Bent({glm::mix(strut, tail, 0.35f), peg - Vec3(25, 12, 0), glm::mix(strut, tail, 0.75f) - Vec3(0, 0, 8)},
                  22),
             9, ALLOY) +
        Rod(peg + Vec3(-12, 0, 14), peg + Vec3(-70, 55, 20), 11, ALLOY);
    return side.Paired() + SwingArm(aBike, aArmFinish) +
           ShockAbsorber(pivot + Vec3(-65, 270, 0), pivot + Vec3(-135, -30, 0), 42) +
           Rod(pivot + Vec3(-60, 205, 70), pivot + Vec3(-165, 235, 70), 25, FORK) +
           Mudguard(aBike.Rear, 22, 88, 20, PLASTIC);
}

} // namespace Orvex::Sample::Bikes
