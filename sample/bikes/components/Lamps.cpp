/*
 * Builds lamps, indicators and the plate hanger from simple solids. The turned lamps are drawn
 * along z around the origin, then scaled and only then aimed, so that they grow about their own
 * centre.
 */
#include "sample/bikes/components/Lamps.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {

// Drawn for a radius of 20: an aRadius of 40 doubles it, and the housing, drawn at 21, comes out
// at 42.
Mesh Projector(Vec3 aCentre, float aRadius) {
    return (Lathe({{21, -40}, {21, 0}, {19, 3}, {16, 0}}, FRAME, 20) + Lathe({{16, -2}, {16, 1}, {14, 2}}, CHROME, 20) +
            Lathe({{14, -2}, {14, 1.5f}, {10, 5}, {5, 7}, {0, 7.5f}}, LENS, 20))
        .Scaled(Vec3(aRadius / 20))
        .Aimed(aCentre, X_AXIS);
}

// The fronts of the three boxes lie 2, 4 and 6.5 ahead of aCentre, so the collar and lens stay
// visible.
Mesh LampModule(Vec3 aCentre, float aWidth, float aHeight) {
    return Box(aCentre - Vec3(20, 0, 0), {44, aHeight + 7, aWidth + 7}, 4, FRAME) +
           Box(aCentre, {8, aHeight + 1, aWidth + 1}, 3, CHROME) + Box(aCentre, {13, aHeight - 4, aWidth - 5}, 3, LENS);
}

// On band 2 the trace begins at 2.5, in the middle, climbs to 2.1 within 0.2 of a knot and ends at
// 2.16.
Mesh RunningLight(const Patch& aCowl, int aBand, float aFrom, float aTo) {
    return Tube(aCowl.Trace({{aFrom, aBand + 0.5f}, {aFrom + 0.2f, aBand + 0.1f}, {aTo, aBand + 0.16f}}), 4.5f, LED)
        .Moved({3, 0, 2});
}

Mesh RoundLamp(Vec3 aCentre, float aRadius, MaterialId aBowlFinish) {
    // Drawn with a radius of 100.
    const Mesh lamp = Lathe({{0, -125}, {40, -117}, {74, -90}, {94, -48}, {98, -10}}, aBowlFinish) +
                      Lathe({{98, -12}, {103, -10}, {103, 4}, {96, 10}, {88, 6}}, CHROME) + Ring(76, 88, 0, 15, LED) +
                      Lathe({{80, 3}, {62, -20}, {34, -36}, {0, -40}, {0, -60}, {80, -20}}, CHROME) +
                      Lathe({{24, -36}, {24, -8}, {14, 2}, {0, 5}}, LED) + Block({0, 0, -4}, {160, 9, 8}, GLOSS) +
                      Lathe({{88, 7}, {64, 18}, {32, 25}, {0, 27}}, GLASS);
    return lamp.Scaled(Vec3(aRadius / 100)).Aimed(aCentre, X_AXIS);
}

// Moved before it is paired, so the z of aRoot sets how far apart the two stand.
Mesh Indicators(Vec3 aRoot) {
    return (Rod({}, {0, 0, 45}, 6, PLASTIC) +
            Beam({{{0, 0, 36}, 8, 8}, {{0, 0, 62}, 13, 10}, {{0, 3, 104}, 6, 6}}, PLASTIC, X_AXIS) +
            Beam({{{0, 0, 54}, 6, 12}, {{0, 3, 100}, 3.5f, 9}}, AMBER, X_AXIS))
        .Moved(aRoot)
        .Paired();
}

Mesh PlateHanger(Vec3 aRoot, Vec3 aPlate) {
    Mesh plate = Box({0, -62, -3}, {176, 128, 6}, 2, PLASTIC) + Box({0, -62, 1}, {166, 118, 3}, 1, WHITE) +
                 Box({0, -134, -4}, {70, 34, 6}, 2, PLASTIC) + Box({0, -138, 0}, {60, 18, 6}, 2, TAIL_LAMP);
    // The white face ends at z 2.5, so letters at 3 lie just clear of it.
    for (const Outline& stroke : Strokes("ORVEX", 21))
        plate += Face(stroke, GLOSS).Moved({0, -62, 3});
    return Beam({{aRoot, 18, 48}, {glm::mix(aRoot, aPlate, 0.6f) + Vec3(0, 8, 0), 12, 30}, {aPlate, 11, 36}}, PLASTIC) +
           plate.Aimed(aPlate - Vec3(6, 0, 0), {-1, 0.42f, 0}) +
           Indicators(AtDepth(glm::mix(aRoot, aPlate, 0.85f), 25));
}

} // namespace Orvex::Sample::Bikes
