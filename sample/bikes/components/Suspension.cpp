/*
 * Builds the fork, mudguards, shock absorber and chain-driven swing arm. Many parts are drawn in a
 * simple local frame, upright on the axle or flat at z = 0, and only then turned, moved and
 * mirrored, so the order of those calls matters. The fork leans as a unit about the front axle,
 * while the wings of the front mudguard add the rake to their own angles to stay in line with it.
 * SwingArm spaces the chain and the arm outwards from the rear tyre's width.
 */
#include "sample/bikes/components/Suspension.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Patch.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

// Half the distance between the legs. The wings in FrontMudguard end at z 100 to 112 to meet them,
// so change both together.
constexpr float LEG_Z = 104;

// Built upright on the axle, to be leaned back by the rake.
Mesh ForkLeg(float aLength, bool aIsClassic) {
    // Profiles are pairs of radius and height above the axle.
    const auto turned = [](const Outline& aProfile, MaterialId aFinish) {
        return Lathe(aProfile, aFinish).Aimed({0, 0, LEG_Z}, Y_AXIS);
    };
    Mesh leg = turned({{0, 40}, {21, 40}, {21, aLength + 14}, {14, aLength + 16}, {0, aLength + 16}}, CHROME) +
               turned({{10, aLength}, {10, aLength + 26}, {0, aLength + 26}}, CALLIPER);
    if (aIsClassic) {
        Outline gaiter{{0, 300}};
        // Even folds are 27 wide and odd ones 34, from a height of 300 up to 300 + 9 * 22 = 498.
        // The point added afterwards closes the sleeve at the axis.
        for (int fold = 0; fold <= 22; ++fold)
            gaiter.emplace_back(fold % 2 ? 34 : 27, 300 + 9 * fold);
        gaiter.emplace_back(0, gaiter.back().y);
        leg += turned(gaiter, TYRE) + turned({{0, 0}, {26, 0}, {27, 260}, {31, 275}, {31, 300}, {0, 300}}, FORK);
    } else {
        leg +=
            turned(
                {{0, 235}, {31, 235}, {31, 272}, {27, 284}, {29, aLength - 200}, {26, aLength + 6}, {0, aLength + 6}},
                FORK) +
            turned({{0, 222}, {26, 222}, {29, 235}, {0, 235}}, TYRE) +
            turned({{0, 10}, {26, 10}, {27, 104}, {22, 110}, {0, 110}}, FRAME);
    }
    return leg +
           Slab({{26, -24},
                 {28, 40},
                 {-20, 96},
                 {-108, 100},
                 {-104, 76},
                 {-44, 56},
                 {-50, 16},
                 {-122, 4},
                 {-122, -18},
                 {-24, -28}},
                LEG_Z - 18, LEG_Z + 8, 4, FRAME, 10) +
           Rod({0, 0, LEG_Z - 22}, {0, 0, LEG_Z + 25}, 25, FRAME) + Bolt({0, 0, LEG_Z + 25}, 14) +
           Bolt({-98, 88, LEG_Z + 8}) + Bolt({-110, -7, LEG_Z + 8}) +
           Tube(Spline({{-135, 85, 84}, {-100, 190, 100}, {-44, 330, 100}, {-40, aLength - 190, 50}}), 3.5f, PLASTIC);
}

Mesh ForkClamp(float aHeight, float aThickness, MaterialId aFinish) {
    const Outline plan{{-135, -26}, {-80, -34}, {-30, -72}, {30, -72}, {80, -34}, {135, -26},
                       {140, 30},   {80, 36},   {0, 14},    {-80, 36}, {-140, 30}};
    return (Slab(plan, 0, aThickness, 5, aFinish, 24) + Bolt({0, -38, aThickness}, 15)).Aimed({0, aHeight, 0}, Y_AXIS);
}

Mesh Sprocket(float aRadius) {
    // Gives about one tooth per 16 of circumference, to match the pitch in Chain: a radius of 106
    // has 42 teeth.
    const int teeth = static_cast<int>(aRadius / 2.5f);
    return Ring(aRadius - 26, aRadius - 3, -3, 3, STEEL) +
           Block({aRadius - 2, 0, 0}, {12, 6, 5}, STEEL).Repeated(teeth) +
           Beam({{{30, 0, 0}, 14, 3}, {{aRadius - 20, 18, 0}, 9, 3}}, STEEL).Repeated(6) +
           Rod({0, 0, -40}, {0, 0, 5}, 52, FRAME) + BoltCircle({0, 0, 5}, 40, 6);
}

Mesh Chain(Vec2 aFront, float aFrontRadius, Vec2 aRear, float aRearRadius) {
    constexpr float PITCH = 16;
    const Vec2 run = aFront - aRear;
    const float heading = glm::degrees(std::atan2(run.y, run.x));
    // The angle between the line of centres and the points where the straight runs touch the
    // circles. With radii of 108 and 42 and centres 600 apart, acos(66 / 600) is about 84 degrees,
    // so the chain wraps some 193 degrees at the rear and 167 at the front. The centres must lie
    // further apart than the radii differ, or acos has no result.
    const float wrap = glm::degrees(std::acos((aRearRadius - aFrontRadius) / glm::length(run)));
    Outline loop;
    for (const Vec2 point : Arc(aRearRadius, heading + wrap, heading + 360 - wrap, 24))
        loop.push_back(aRear + point);
    for (const Vec2 point : Arc(aFrontRadius, heading - wrap, heading + wrap, 8))
        loop.push_back(aFront + point);
    loop.push_back(loop.front());

    const std::array links{Block({}, {20, 10, 13}, ENGINE), Block({}, {24, 12, 17}, TITANIUM)};
    Mesh chain;
    int count = 0;
    float travelled = 0;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Vec2 step = loop[i] - loop[i - 1];
        // The count carries on across corners, so the spacing holds from one step to the next.
        // Link 3 belongs at 48: with 40 travelled and a step of 20 it sits 8 into the step, while
        // link 4 at 64 waits for the next one.
        for (; count * PITCH < travelled + glm::length(step); ++count) {
            const Vec2 centre = loop[i - 1] + glm::normalize(step) * (count * PITCH - travelled);
            chain += links[count % 2].Turned(glm::degrees(std::atan2(step.y, step.x))).Moved({centre, 0});
        }
        travelled += glm::length(step);
    }
    return chain;
}

} // namespace

Mesh Fork(const Layout& aBike) {
    const float length = glm::distance(aBike.Front.Axle(), aBike.ForkAt(aBike.ClampHeight));
    const bool isClassic = aBike.Style == BodyStyle::Scrambler;
    const Mesh fork = ForkLeg(length, isClassic).Paired() + ForkClamp(length - 24, 24, isClassic ? ALLOY : FRAME) +
                      ForkClamp(length - 200, 36, FRAME) +
                      Rod({-38, length - 190, 0}, {-38, length - 20, 0}, 34, FRAME);
    // The turn comes before the move because it pivots about the origin, where the axle still is.
    return fork.Turned(aBike.Rake).Moved(aBike.Front.Axle());
}

Mesh Mudguard(const WheelLayout& aWheel, float aFrom, float aTo, float aGap, MaterialId aFinish) {
    const float r = aWheel.Radius + aGap;
    const float w = aWheel.Width / 2 + 12;
    // The outer lines start later and end sooner, which points both ends.
    const auto line = [&](float aRadius, float aZ, float aTaper) {
        // A taper of 20 shortens 22 to 88 down to 42 to 78. The whole range must exceed 30
        // degrees, or the outermost line would run backwards.
        return AtDepth(Arc(aRadius, aFrom + aTaper, aTo - aTaper / 2, 4), aZ);
    };
    return Patch{
        {line(r, 0, 0), line(r - 8, 0.55f * w, 3), line(r - 26, 0.92f * w, 10), line(r - 48, w, 20)}, {aFinish}, {1}}
        .Panel(PLASTIC, 4)
        .Paired()
        .Moved(aWheel.Axle());
}

Mesh FrontMudguard(const Layout& aBike, MaterialId aFinish) {
    const float r = aBike.Front.Radius;
    const float w = aBike.Front.Width / 2 + 10;
    const auto at = [&](float aRadius, float aAngle, float aZ) {
        return Vec3(Polar(aRadius, aAngle + aBike.Rake), aZ);
    };
    const Patch wing{{{at(r - 8, 48, w - 4), at(r - 6, 78, w - 4), at(r - 8, 108, w - 4)},
                      {at(r - 62, 64, w + 12), at(r - 72, 79, w + 20), at(r - 66, 98, w + 4)},
                      {at(130, 70, 100), at(120, 77, 112), at(118, 86, 100)}},
                     {aFinish},
                     {1}};
    return Mudguard(aBike.Front, 52, 158, 22, aFinish) + wing.Panel(PLASTIC, 4).Paired().Moved(aBike.Front.Axle());
}

Mesh ShockAbsorber(Vec3 aTop, Vec3 aBottom, float aRadius) {
    const auto at = [&](float aShare) { return glm::mix(aTop, aBottom, aShare); };
    // The body reaches to 0.55 and the rod starts at 0.5, so they overlap. The two collars butt
    // against the spring's ends at 0.17 and 0.84.
    Mesh shock = Rod(aTop, at(0.55f), 0.62f * aRadius, FRAME) + Rod(at(0.5f), aBottom, 8, CHROME) +
                 Coil(at(0.17f), at(0.84f), aRadius, 0.19f * aRadius, 8, SPRING) +
                 Rod(at(0.12f), at(0.17f), 1.2f * aRadius, ALLOY) + Rod(at(0.84f), at(0.88f), 1.2f * aRadius, ALLOY);
    for (const Vec3 eye : {aTop, aBottom})
        shock += Rod(eye - 15.f * Z_AXIS, eye + 15.f * Z_AXIS, 17, ALLOY) + Bolt(eye + 15.f * Z_AXIS, 8);
    return shock;
}

Mesh SwingArm(const Layout& aBike, MaterialId aFinish) {
    const Vec3 axle = aBike.Rear.Axle();
    const float chainZ = aBike.Rear.Width / 2 + 16;
    // A tyre 180 wide puts the chain at 106 and the arm at 136, so the arm passes outside the
    // chain.
    const float z = chainZ + 30;
    const float depth = aBike.Style == BodyStyle::Scrambler ? 0.5f : 1;
    const auto along = [&](float aShare, float aRise, float aZ) {
        return AtDepth(glm::mix(aBike.Pivot, axle, aShare), aZ) + Y_AXIS * (aRise * depth);
    };
    const Mesh arm = Beam({{along(0, 0, 108), 40 * depth, 20},
                           {along(0.35f, 22, z - 6), 60 * depth, 20},
                           {along(0.72f, 10, z), 42 * depth, 17},
                           {along(1.09f, 0, z), 24, 14}},
                          aFinish) +
                     Box(along(1.01f, 0, z + 13), {72, 30, 10}, 3, ALLOY) + Bolt(along(1, 0, z + 19), 15) +
                     Rod(along(1.08f, 0, z), along(1.13f, 0, z), 5, STEEL);
    const Vec3 gearbox = aBike.Pivot + Vec3(85, -10, 0);
    const Mesh drive = Chain(gearbox, 42, axle, 108) + Sprocket(106).Moved(axle) +
                       Beam({{along(0.3f, 0, 0) + 84.f * Y_AXIS, 8, 16}, {axle + Vec3(10, 132, 0), 10, 16}}, PLASTIC);
    // The drive is drawn around z = 0, moved out to chainZ and then mirrored, which leaves it on
    // the negative side alone, while the arm is on both.
    return arm.Paired() + Rod(AtDepth(axle, -z), AtDepth(axle, z), 16, ALLOY) +
           Box(along(0.2f, 0, 0), {130, 80 * depth, 220}, 14, aFinish) + drive.Moved({0, 0, chainZ}).Mirrored();
}

} // namespace Orvex::Sample::Bikes
