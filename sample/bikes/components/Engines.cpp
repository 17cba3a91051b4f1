/*
 * Builds three kinds of drive unit from shared covers, a crankcase and a radiator. The inline and
 * twin engines are drawn with the crankshaft at the origin and moved to aBike.Crankshaft() at the
 * end; the scooter's unit is drawn round the rear axle in the same way. The silencer's position is
 * given in the bike's frame, so each function has to bring its exhaust and the engine into one
 * frame. Covers for the left are drawn on the right side and mirrored.
 */
#include "sample/bikes/components/Engines.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

// The profile starts 10 below the seat, so the cover is rooted in the case. aHeight has to be over
// 17, or the point at h - 8 falls below the shoulder at 9. The number of bosses is rounded down: a
// radius of 90 gives 8 and one of 46 gives 4.
Mesh RoundCover(Vec3 aSeat, float aRadius, float aHeight, MaterialId aFinish) {
    const float r = aRadius;
    const float h = aHeight;
    const Mesh boss = Rod({r, 0, -10}, {r, 0, 10}, 9, aFinish) + Bolt({r, 0, 10}, 5);
    return (Lathe({{r, -10},
                   {r, 6},
                   {r - 7, 9},
                   {r - 11, h - 8},
                   {r - 18, h},
                   {0.62f * r, h + 1},
                   {0.58f * r, h - 3},
                   {0, h - 3}},
                  aFinish) +
            Lathe({{0.5f * r, h - 4}, {0.48f * r, h + 1}, {0, h + 3}}, ENGINE) +
            Ring(0.2f * r, 0.27f * r, h, h + 4, ALLOY) + boss.Repeated(static_cast<int>(r / 11)))
        .Moved(aSeat);
}

Mesh BoltedCover(const Outline& aOutline, float aFromZ, float aToZ, MaterialId aFinish) {
    // The slab begins 12 inside aFromZ, so that cover and case overlap.
    Mesh cover = Slab(aOutline, aFromZ - 12, aToZ, 12, aFinish, 34);
    for (std::size_t i = 0; i < aOutline.size(); ++i) {
        // Each bolt sits in the middle of an edge, and the remainder joins the last corner to the
        // first. The corners (-205, -40) and (-130, -112) put one at (-167.5, -76), half outside
        // the outline.
        const Vec2 edge = (aOutline[i] + aOutline[(i + 1) % aOutline.size()]) / 2.f;
        cover += Rod({edge, aFromZ - 5}, {edge, aToZ - 10}, 9, aFinish) + Bolt({edge, aToZ - 10}, 5);
    }
    return cover;
}

// Round the crankshaft at the origin, with the gearbox behind it.
Mesh Crankcase(MaterialId aCoverFinish) {
    Mesh crankcase =
        Slab({{-225, -80}, {-140, -150}, {85, -150}, {135, -75}, {130, 50}, {50, 115}, {-110, 150}, {-225, 115}}, -130,
             130, 16, ENGINE, 36) +
        Slab({{-150, -130}, {85, -130}, {65, -205}, {-110, -222}}, -100, 100, 10, ENGINE, 20) +
        Rod({120, -90, 40}, {190, -100, 40}, 36, GLOSS) + Rod({-70, 170, -110}, {-70, 170, 50}, 32, FRAME);
    // The fins get shorter and narrower downwards, but at 232 to 214 across they still stand out
    // from the 200 of the sump.
    for (int fin = 0; fin < 4; ++fin)
        crankcase += Box({-25, -152 - 15 * fin, 0}, {205 - 12 * fin, 5, 232 - 6 * fin}, 2, ENGINE);

    const Mesh right =
        BoltedCover({{-205, -40}, {-130, -112}, {60, -105}, {118, -50}, {105, 40}, {-20, 105}, {-130, 132}, {-205, 80}},
                    130, 154, ENGINE) +
        RoundCover({-92, 18, 154}, 90, 36, aCoverFinish) + RoundCover({58, -28, 154}, 46, 24, aCoverFinish) +
        Rod({-12, -80, 150}, {-12, -80, 158}, 13, BRASS) + Rod({-10, 88, 140}, {-4, 108, 158}, 13, PLASTIC);
    const Mesh left =
        BoltedCover({{-85, -60}, {-20, -110}, {80, -95}, {118, -20}, {75, 75}, {-60, 95}}, 130, 152, ENGINE) +
        RoundCover({18, -8, 152}, 76, 34, aCoverFinish) +
        BoltedCover({{-215, -25}, {-110, -45}, {-95, 100}, {-200, 105}}, 130, 156, PLASTIC);
    return crankcase + right + left.Mirrored();
}

// Cylinders, head and intake, upright on the crankshaft.
Mesh CylinderBank(float aHalfWidth) {
    const float w = aHalfWidth;
    Mesh bank = Box({0, 140, 0}, {140, 150, 2 * w - 24}, 16, ENGINE) + Box({0, 255, 0}, {182, 92, 2 * w}, 12, ENGINE) +
                Box({0, 207, 0}, {160, 5, 2 * w - 8}, 2, ALLOY) +
                Slab({{-96, 298}, {96, 298}, {90, 345}, {30, 352}, {0, 338}, {-30, 352}, {-90, 345}}, -w - 3, w + 3, 10,
                     COVER, 18) +
                Box({-135, 270, 0}, {100, 62, 2 * w - 40}, 14, FRAME);
    Mesh side = Slab({{-34, 70}, {34, 70}, {60, 290}, {-60, 290}}, w - 40, w + 8, 9, ENGINE, 14) +
                Rod({0, 245, w}, {0, 245, w + 14}, 20, COVER) + Bolt({0, 245, w + 14}, 8);
    for (const float x : {-52.f, 52.f})
        side += Rod({x, 320, w - 5}, {x, 320, w + 9}, 19, COVER) + Bolt({1.45f * x, 228, w}, 6);
    // The ribs are 10 longer and 12 wider than the block, so 5 or 6 shows on each side.
    for (int rib = 0; rib < 5; ++rib)
        bank += Box({0, 108 + 19 * rib, 0}, {150, 6, 2 * w - 12}, 2, ENGINE);
    return bank + side.Paired();
}

Mesh Radiator(float aHeight, float aHalfWidth) {
    Mesh radiator = Box({}, {30, aHeight, 2 * aHalfWidth}, 4, CAVITY) +
                    Box({0, 0, aHalfWidth}, {44, aHeight + 10, 26}, 8, FRAME).Paired();
    // A height of 270 gives 24 rows, from -129 to 124. Each plate covers z 0 to aHalfWidth and its
    // mirror image the rest, and both stand 4 proud of the core in front.
    for (float y = 6 - aHeight / 2; y < aHeight / 2; y += 11)
        radiator += Block({3, y, aHalfWidth / 2}, {32, 3.5f, aHalfWidth}, ENGINE).Paired();
    return radiator;
}

} // namespace

Mesh InlineEngine(const Layout& aBike) {
    constexpr float LEAN = -24;
    constexpr float BORE_SPACING = 70;
    // Four cylinders give 175: the outer bore centre at 105, half a spacing of 35, and 35 more for
    // the end of the block.
    const float halfWidth = 35 + BORE_SPACING * aBike.Cylinders / 2;
    // Only the cylinder bank is leaned. The exhaust ports in the loop below are written for the
    // leaned head, whose front face at height 255 comes to about (187, 196), so a change to LEAN
    // needs new port points.
    Mesh engine =
        Crankcase(COVER) + CylinderBank(halfWidth).Turned(LEAN) + Radiator(270, 170).Turned(-9).Moved({288, 205, 0}) +
        Slab({{-235, 100}, {-40, 130}, {60, 300}, {250, 350}, {240, 430}, {-235, 370}}, -92, 92, 16, PLASTIC, 30) +
        Tube(Spline({{262, 100, 165}, {200, 70, 172}, {140, 20, 160}, {110, -40, 130}}), 13, TYRE) +
        Tube(Spline({{270, 110, -165}, {170, 90, -178}, {30, 120, -165}, {-50, 150, -100}}), 13, TYRE) +
        Tube(Spline({{-110, 125, 150}, {-70, 200, 135}, {20, 280, 125}, {120, 370, 100}}), 4, PLASTIC) +
        Box({-140, 205, 0}, {110, 70, 225}, 12, FRAME) + Box({-270, -180, 10}, {260, 100, 230}, 26, ENGINE);
    for (int cylinder = 0; cylinder < aBike.Cylinders; ++cylinder) {
        // Centres the row on z 0: four cylinders lie at -105, -35, 35 and 105. Further along, the
        // pipes draw together and shift to the right, so the outer two end at -32.5 and 72.5.
        const float z = BORE_SPACING * (cylinder - (aBike.Cylinders - 1) / 2.f);
        engine += Tube(Bent({{170, 190, z},
                             {245, 135, z},
                             {232, -70, z},
                             {150, -232, 0.6f * z + 25},
                             {-100, -228, 0.5f * z + 30},
                             {-220, -185, 0.5f * z + 20}},
                            75),
                       19, TITANIUM) +
                  Rod({178, 184, z}, {198, 169, z}, 26, STEEL);
    }
    const Vec3 crank = aBike.Crankshaft();
    const SilencerLayout& silencer = aBike.Silencer;
    // A point 60 ahead of the inlet on the silencer's own axis makes the pipe enter it straight.
    // Inlet and Outlet must differ for that axis to exist.
    const Vec3 lead = silencer.Inlet - 60.f * Direction(silencer.Outlet - silencer.Inlet);
    const Mesh link = Tube(Bent({crank + Vec3(-260, -180, 70), lead, silencer.Inlet}, 50), 29, TITANIUM);
    // The link is already in the bike's frame, so it is added after the engine has been moved.
    return engine.Moved(crank) + (silencer.OnBothSides ? link.Paired() : link);
}

Mesh FinnedTwin(const Layout& aBike) {
    Mesh top =
        Box({0, 210, 0}, {130, 260, 220}, 20, CAVITY) + Box({0, 345, 0}, {190, 44, 270}, 18, ALLOY) +
        (Rod({-55, 345, 120}, {-55, 345, 144}, 22, CHROME) + Rod({55, 345, 120}, {55, 345, 144}, 22, CHROME)).Paired();
    for (int fin = 0; fin < 14; ++fin) {
        // The eight lower fins widen step by step, from 84 to 94.5, and the six upper ones share
        // one larger size, so the head stands out from the cylinders.
        const float x = fin < 8 ? 84 + 1.5f * fin : 108;
        const float z = fin < 8 ? 132 + 1.5f * fin : 156;
        const Mesh plate = Slab({{-z, -x}, {z, -x}, {z, x}, {-z, x}}, -2.5f, 2.5f, 1.5f, ALLOY, 45);
        top += plate.Aimed({0, 112 + 15.5f * fin, 0}, Y_AXIS);
    }
    const Mesh intake = Rod({-70, 265, 70}, {-260, 255, 70}, 25, TYRE) +
                        Rod({-120, 262, 70}, {-190, 258, 70}, 33, ALLOY) +
                        Rod({-155, 205, 70}, {-155, 315, 70}, 26, ALLOY) + Bolt({-155, 260, 103}, 10);
    const Vec3 crank = aBike.Crankshaft();
    // The pipe is moved with the engine at the end, so the inlet is first taken back into the
    // crankshaft's frame.
    const Vec3 inlet = aBike.Silencer.Inlet - crank;
    const Mesh pipe =
        Tube(Bent({{110, 255, 75}, {255, 235, 115}, {235, -190, 150}, {-330, -165, 180}, inlet}, 130), 21, TITANIUM) +
        Rod({135, 252, 82}, {170, 247, 92}, 32, ALLOY);
    return (Crankcase(ALLOY) + top.Turned(-8) + (intake + pipe).Paired() +
            Radiator(150, 60).Turned(-8).Moved({275, 170, 0}))
        .Moved(crank);
}

Mesh ScooterDrive(const Layout& aBike) {
    const Vec3 axle = aBike.Rear.Axle();
    Mesh left = BoltedCover({{-100, -45}, {-40, -95}, {400, -80}, {455, -10}, {410, 85}, {-30, 95}, {-100, 45}}, 100,
                            150, ENGINE) +
                RoundCover({0, 0, 150}, 68, 22, ALLOY) + RoundCover({345, 0, 150}, 58, 22, ALLOY) +
                Slab({{10, 100}, {360, 90}, {380, 180}, {120, 200}, {20, 160}}, 88, 165, 18, PLASTIC, 36);
    for (int rib = -1; rib <= 1; ++rib)
        left += Box({176, 26 * rib, 150}, {170, 9, 14}, 3, ALLOY);
    const Mesh right = Beam({{{400, 10, 100}, 50, 14}, {{200, 20, 100}, 42, 14}, {{-30, 0, 102}, 28, 13}}, FRAME) +
                       RoundCover({380, 30, 125}, 70, 24, ENGINE);
    // The tube stays outside Moved(), as its points are in the bike's frame. Its first two points
    // are fixed there and don't follow the axle.
    return (left.Mirrored() + right + Box({400, 50, 0}, {220, 250, 250}, 30, ENGINE)).Moved(axle) +
           Tube(Bent({{-230, 190, 40}, {-330, 205, 160}, aBike.Silencer.Inlet}, 60), 18, TITANIUM);
}

} // namespace Orvex::Sample::Bikes
