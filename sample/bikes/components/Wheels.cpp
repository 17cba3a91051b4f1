/*
 * Builds tyres, rims, spokes and brakes around an axle at the origin, with z running along it, and
 * moves them to the layout's axles at the end. TreadPoint and RimHalfWidth fix the tyre's section
 * and the rim's width; tread, sidewalls, rim and tape take their edges from them, so the parts
 * still meet when the layout changes. Repeating and mirroring need a part centred on the origin,
 * so both come before the move to an axle.
 */
#include "sample/bikes/components/Wheels.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Solids.h"

#include <algorithm>

namespace Orvex::Sample::Bikes {
namespace {

// How far round the tread is wrapped, to either side of its crown.
constexpr float TREAD_ANGLE = 64;

// The (radius, z) of the tread at aAcross, which runs from -1 at one shoulder to 1 at the other.
Vec2 TreadPoint(const WheelLayout& aWheel, float aAcross) {
    // Limits the fall from crown to shoulder so that a low tyre keeps some sidewall. Width 120,
    // Radius 300 and RimRadius 215 give the lesser of 36 and 49.3.
    const float drop = std::min(0.3f * aWheel.Width, 0.58f * (aWheel.Radius - aWheel.RimRadius));
    const Vec2 edge = Polar(1, TREAD_ANGLE);
    const Vec2 point = Polar(1, aAcross * TREAD_ANGLE);
    // Both terms are divided by their value at the shoulder, so an aAcross of 1 lands exactly on
    // the edge. On the tyre above, 0.5 gives a radius of 290.3 and a z of 35.4.
    return {aWheel.Radius - drop * (1 - point.x) / (1 - edge.x), aWheel.Width / 2 * point.y / edge.y};
}

float RimHalfWidth(const WheelLayout& aWheel) {
    return 0.4f * aWheel.Width;
}

Mesh Sidewalls(const WheelLayout& aWheel) {
    const Vec2 shoulder = TreadPoint(aWheel, 1);
    // Lies 3 inside the rim's radius and half width, which hides the joint behind the flange.
    const Vec2 bead(aWheel.RimRadius - 3, RimHalfWidth(aWheel) - 3);
    return Lathe({shoulder + Vec2(1, -2), shoulder - Vec2(4, -1), glm::mix(shoulder, bead, 0.5f) + Vec2(0, 4), bead},
                 TYRE, 72)
        .Paired();
}

// Chevron grooves, long and short in turn, cut along the lines of a skewed grid.
Mesh RoadTyre(const WheelLayout& aWheel) {
    constexpr int GROOVES = 26;
    constexpr std::array STOPS{0.f, 0.28f, 0.56f, 0.84f, 0.86f, 0.98f};
    std::vector<Path> rings;
    for (const float across : {-1., -.88, -.8, -.62, -.44, -.28, -.14, -.07, 0.07, .14, .28, .44, .62, .8, .88, 1.}) {
        const Vec2 point = TreadPoint(aWheel, across);
        const float outwards = std::abs(across);
        Path& ring = rings.emplace_back();
        for (int groove = 0; groove < GROOVES; ++groove) {
            // Even grooves start beyond 0.1 and odd ones beyond 0.4, and both end before 0.85, so
            // the crown and shoulders stay whole.
            const bool isCut = outwards > (groove % 2 ? 0.4f : 0.1f) && outwards < 0.85f;
            for (const float stop : STOPS) {
                // The shift is the same on both sides of the crown, which makes the chevron. At
                // the shoulder it reaches 1.5 grooves, about 21 degrees.
                const float angle = (groove + stop + 1.5f * std::sqrt(outwards)) * 360 / GROOVES;
                ring.emplace_back(Polar(point.x - (isCut && stop > 0.85f ? 5 : 0), angle), point.y);
            }
        }
    }
    // Both shoulders are tucked in, so that no light shows between the tread and the sidewalls.
    for (Path* shoulder : {&rings.front(), &rings.back()}) {
        for (Vec3& point : *shoulder)
            point *= Vec3(0.99f, 0.99f, 1);
    }
    Mesh tread = Stitch(rings, TYRE, true);
    for (Triangle& triangle : tread.Triangles) {
        const auto isSunk = [&](std::uint32_t aCorner) {
            // Relies on Stitch keeping the points in order, ring after ring. A ring has 26 * 6 =
            // 156 points, so corner 400 belongs to ring 2. A ring's first point has stop 0 and is
            // never cut, so it gives the uncut radius.
            const float surface = glm::length(Vec2(rings[aCorner / rings[0].size()][0]));
            return glm::length(Vec2(tread.Vertices[aCorner].Position)) < surface - 1;
        };
        // Only a groove's floor has all three corners sunk; its walls stay TYRE.
        if (std::ranges::count_if(triangle.Corners, isSunk) == 3)
            triangle.Material = CAVITY;
    }
    return tread.Smoothed(22) + Sidewalls(aWheel);
}

Mesh BlockTyre(const WheelLayout& aWheel) {
    constexpr int ROWS = 38;
    WheelLayout carcass = aWheel;
    // Makes room for the blocks, which are 15 high and stand out of the carcass by half of that.
    carcass.Radius -= 8;
    Outline profile;
    for (int i = -5; i <= 5; ++i)
        profile.push_back(TreadPoint(carcass, i / 5.f));
    // Skew and lean turn the block about its own centre, so they precede the move out to the
    // tread; the turn about the axle comes last. An aRow of 0.5 is half a row, or 4.7 degrees.
    const auto block = [&](float aAcross, float aSkew, float aRow) {
        const Vec2 point = TreadPoint(carcass, aAcross);
        return Block({}, {15, 38, 0.21f * aWheel.Width}, TYRE)
            .Turned(aSkew, X_AXIS)
            .Turned(-aAcross * TREAD_ANGLE, Y_AXIS)
            .Moved({point.x, 0, point.y})
            .Turned(aRow * 360 / ROWS);
    };
    const Mesh row = block(0, 0, 0) + (block(0.42f, 14, 0.5f) + block(0.82f, 6, 0)).Paired();
    return Lathe(profile, TYRE, 72) + Sidewalls(carcass) + row.Repeated(ROWS);
}

Mesh Rim(const WheelLayout& aWheel) {
    const float r = aWheel.RimRadius;
    const float w = RimHalfWidth(aWheel);
    return Lathe({{r + 3, w - 4},
                  {r + 3, w + 2},
                  {r - 11, w + 1},
                  {r - 15, w - 8},
                  {r - 20, 0.45f * w},
                  {r - 29, 10},
                  {r - 30, 0}},
                 WHEEL, 72)
        .Paired();
}

Mesh WireSpokes(float aReach) {
    const auto spoke = [&](float aLead, float aAtRim) {
        const Vec3 nipple(Polar(aReach + 6, aAtRim), 4);
        const Vec3 head(Polar(58, aAtRim + aLead), 40);
        return Rod(head, nipple, 2, STEEL) + Rod(glm::mix(nipple, head, 0.11f), nipple, 3.8f, STEEL);
    };
    // The spokes meet the rim at 0 and 20 degrees, repeated every 40, which makes 18 a side.
    // Turning the far side by 10 sets its spokes in between.
    const Mesh side = (spoke(55, 0) + spoke(-55, 20)).Repeated(9) + Ring(30, 66, 36, 42, WHEEL);
    return side + side.Mirrored().Turned(10);
}

Mesh CastSpokes(Spokes aPattern, float aReach) {
    // A share of 1 runs 8 past aReach, so the spokes end inside the rim.
    const auto at = [&](float aShare, float aAngle) { return Vec3(Polar(aShare * (aReach + 8), aAngle), 0); };
    if (aPattern == Spokes::Swirl) {
        return Beam({{at(0.15f, -20), 12, 20}, {at(0.6f, 0), 7, 13}, {at(1, 12), 8, 10}}, WHEEL).Repeated(9);
    }
    Mesh spoke;
    for (const float side : {-1.f, 1.f}) {
        spoke +=
            aPattern == Spokes::Twin
                ? Beam({{at(0.15f, 28 * side), 8, 19}, {at(1, 6 * side), 5.5f, 10}}, WHEEL)
                : Beam({{at(0.15f, 10 * side), 10, 20}, {at(0.52f, 3 * side), 7, 14}, {at(1, 15 * side), 5.5f, 10}},
                       WHEEL);
    }
    return spoke.Repeated(5);
}

Mesh Wheel(const Layout& aBike, const WheelLayout& aWheel) {
    const float reach = aWheel.RimRadius - 30;
    return (aBike.Tyres == Tread::Road ? RoadTyre(aWheel) : BlockTyre(aWheel)) + Rim(aWheel) +
           (aBike.Wheels == Spokes::Wire ? WireSpokes(reach) : CastSpokes(aBike.Wheels, reach)) +
           Lathe({{44, 0}, {40, 30}, {50, 58}, {50, 64}, {22, 66}, {20, 92}, {0, 92}}, WHEEL).Paired() +
           Rod({Polar(reach + 4, 200), 0}, {Polar(reach - 22, 200), 8}, 4, BRASS);
}

Mesh Brake(float aRadius, float aCalliperAngle, float aZ) {
    return (BrakeDisc(aRadius) + CalliperHalf(aRadius).Paired().Turned(aCalliperAngle)).Moved({0, 0, aZ});
}

} // namespace

Outline Sector(float aInner, float aOuter, float aHalfAngle) {
    // Goes out along the outer arc and back along the inner one, so the outline never crosses
    // itself.
    Outline outline = Arc(aOuter, -aHalfAngle, aHalfAngle, 3);
    std::ranges::copy(Arc(aInner, aHalfAngle, -aHalfAngle, 2), std::back_inserter(outline));
    return outline;
}

Mesh BrakeDisc(float aRadius) {
    const float inner = aRadius - 34;
    Outline hole = Arc(3.4f, 0, 360, 7);
    hole.pop_back();
    Mesh holes;
    // The holes are dark faces laid 0.4 above the disc's surface at 2.5, not openings.
    for (int i = 0; i < 3; ++i)
        holes += Face(hole, CAVITY).Moved({Polar(inner + 8 + 9 * i, 4.5f * i), 2.9f}).Paired();
    const Mesh arm = Beam({{{Polar(46, 0), 0}, 8, 2.5f}, {{Polar(inner - 8, 22), 0}, 5, 2.5f}}, FRAME) +
                     Rod({Polar(inner - 2, 22), -4.5f}, {Polar(inner - 2, 22), 4.5f}, 7.5f, BRASS);
    return Ring(inner, aRadius, -2.5f, 2.5f, STEEL) + holes.Repeated(20) + Ring(inner - 15, inner - 4, -2, 2, FRAME) +
           arm.Repeated(10) + Ring(30, 56, -3, 3, FRAME) + BoltCircle({0, 0, 3}, 44, 5);
}

Mesh CalliperHalf(float aDiscRadius) {
    const float r = aDiscRadius;
    constexpr float HALF_ANGLE = 21;
    // The main slab starts at z 5, clear of the disc's 2.5. The second starts at 0, beyond the
    // disc's edge, where it meets its mirror image.
    Mesh half = Slab(Sector(r - 36, r + 16, HALF_ANGLE), 5, 25, 6, CALLIPER, 14) +
                Slab(Sector(r + 3, r + 19, 0.8f * HALF_ANGLE), 0, 16, 3, CALLIPER);
    half += Beam({{{r - 34, 0, 24}, 3, 4}, {{r + 15, 0, 24}, 5, 5}}, CALLIPER);
    for (const float side : {-1.f, 1.f}) {
        const Vec2 piston = Polar(r - 13, 0.45f * side * HALF_ANGLE);
        half += Rod({piston, 15}, {piston, 30}, 0.12f * r, CALLIPER) +
                Rod({piston, 20}, {piston, 31}, 0.075f * r, FRAME) +
                Bolt({Polar(r + 6, 0.72f * side * HALF_ANGLE), 24});
    }
    return half;
}

Mesh Wheels(const Layout& aBike) {
    const bool isScooter = aBike.Style == BodyStyle::Scooter;
    // The fork's calliper brackets lean with the rake, so the calliper adds the same angle to stay
    // in line with them.
    const Mesh frontBrake = Brake(isScooter ? 122 : 158, 166 + aBike.Rake, 66);
    const bool hasOneDisc = isScooter || aBike.Style == BodyStyle::Scrambler;
    return (Wheel(aBike, aBike.Front) + (hasOneDisc ? frontBrake : frontBrake.Paired())).Moved(aBike.Front.Axle()) +
           (Wheel(aBike, aBike.Rear).Turned(20) + Brake(isScooter ? 105 : 120, 75, 72) +
            Slab({{-22, -20}, {24, -14}, {62, 92}, {-4, 104}}, 84, 94, 3, FRAME, 12))
               .Moved(aBike.Rear.Axle());
}

Mesh RimTape(const Layout& aBike) {
    Mesh tape;
    for (const WheelLayout& wheel : {aBike.Front, aBike.Rear}) {
        const float z = RimHalfWidth(wheel);
        // Stands a little over 1 proud of the rim's face, so the two surfaces don't coincide.
        tape += Lathe({{wheel.RimRadius, z + 1},
                       {wheel.RimRadius, z + 3},
                       {wheel.RimRadius - 10, z + 2.5f},
                       {wheel.RimRadius - 10, z}},
                      SIGNAL, 72)
                    .Paired()
                    .Moved(wheel.Axle());
    }
    return tape;
}

} // namespace Orvex::Sample::Bikes
