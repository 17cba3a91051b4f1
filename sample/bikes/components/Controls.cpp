/*
 * Makes the parts that the rider holds or reads. Grips, mirror heads and instruments are drawn
 * about the origin and put in place with Aimed(), while bars and stalks are drawn directly in the
 * bike's frame. OnBar() ties the hose, both kinds of bar and the mirror foot to the line of the
 * right grip, so they follow when the layout moves it.
 */
#include "sample/bikes/components/Controls.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

const Vec3 TOWARDS_RIDER{-0.72f, 0.69f, 0};

// The point on the line of the right grip, aOutwards from its inner end.
Vec3 OnBar(const Layout& aBike, float aOutwards) {
    // A negative distance, as in each call below, lies inwards of the grip. Grip and GripEnd must
    // differ, as the direction comes from their difference.
    return aBike.Grip + aOutwards * Direction(aBike.GripEnd - aBike.Grip);
}

Mesh Writing(std::string_view aText, float aHeight, Vec3 aCentre, MaterialId aFinish) {
    Mesh writing;
    for (const Outline& stroke : Strokes(aText, aHeight))
        writing += Face(stroke, aFinish).Moved(aCentre);
    return writing;
}

} // namespace

Mesh HandControls(const Layout& aBike) {
    // This must be over 40, or length / 2 in the profile would no longer come before length - 20
    // and the rubber would fold back on itself.
    const float length = glm::distance(aBike.Grip, aBike.GripEnd);
    // Along z from the grip's inner end, with x ahead.
    Mesh side =
        Lathe({{0, 0}, {24, 0}, {24, 5}, {16, 8}, {17.5f, length / 2}, {16, length - 20}, {0, length - 20}}, TYRE) +
        Rod({0, 0, length - 19}, {0, 0, length}, 16, ALLOY) + Box({0, 0, -20}, {50, 50, 36}, 11, PLASTIC) +
        Box({-22, 12, -20}, {12, 14, 16}, 3, SIGNAL) + Box({-23, -9, -20}, {10, 11, 20}, 3, FABRIC) +
        Box({18, 2, -54}, {72, 28, 22}, 6, FRAME) + Box({40, 24, -70}, {40, 32, 52}, 6, PLASTIC) +
        Beam({{{48, 0, -56}, 10, 5}, {{76, -4, -10}, 7, 5}, {{70, -10, 50}, 5, 6}, {{76, -13, length - 28}, 4, 5}},
             ALLOY, Y_AXIS) +
        Rod({75, -13, length - 32}, {77, -13, length - 20}, 7, ALLOY);
    const Vec3 hose = OnBar(aBike, -70) + Vec3(45, 0, 0);
    const Vec3 head = aBike.ForkAt(aBike.ClampHeight - 90, 45) + Vec3(20, 0, 0);
    // Aim before the hose is added: its points are already in the bike's frame and would otherwise
    // be turned a second time.
    side = side.Aimed(aBike.Grip, aBike.GripEnd - aBike.Grip);
    if (aBike.Style != BodyStyle::Scooter)
        side += Tube(Spline({hose, hose + Vec3(25, -25, -55), head}), 4, PLASTIC);
    return side.Paired();
}

Mesh Handlebar(const Layout& aBike, MaterialId aFinish) {
    const Vec3 foot = aBike.ForkAt(aBike.ClampHeight - 14, 42) - Vec3(25, 0, 0);
    const Vec3 clamp(glm::mix(foot.x, aBike.Grip.x + 25, 0.7f), aBike.Grip.y - 42, 42);
    const Mesh riser = Beam({{foot, 20, 14}, {clamp, 17, 13}}, FRAME) + Box(clamp, {52, 42, 30}, 9, FRAME);
    // Symmetric() carries the path across to the left grip, so the bar is one tube and only the
    // risers are paired. The point at z 78 keeps the bar level through the clamp at z 42.
    return Tube(Bent(Symmetric({aBike.Grip, OnBar(aBike, -95), AtDepth(clamp, 78)}), 30), 12, aFinish) + riser.Paired();
}

Mesh ClipOns(const Layout& aBike) {
    const Vec3 clamp = aBike.ForkAt(aBike.ClampHeight - 38, 104);
    return (Tube(Bent({clamp, OnBar(aBike, -85), aBike.Grip}, 15), 11, ALLOY) +
            Rod(aBike.ForkAt(clamp.y - 16, clamp.z), aBike.ForkAt(clamp.y + 14, clamp.z), 35, FRAME))
        .Paired();
}

// HandControls() has its FRAME box at z -54 along the same line, so the stalk stands on it; the
// two numbers belong together.
Vec3 MirrorFoot(const Layout& aBike) {
    return OnBar(aBike, -54) + Vec3(12, 8, 0);
}

Mesh Mirrors(Vec3 aFoot, Vec3 aHead, MaterialId aFinish) {
    // Seen from ahead, so the outer end is towards -x.
    const Outline outline{{66, -12}, {24, 26}, {-68, 36}, {-56, -22}, {10, -34}};
    // Shrinks the outline towards (14, 0): a share of 0.5 takes (66, -12) to (40, -6), and a share
    // of 0 gathers all corners in one point, which closes the dome.
    const auto ring = [&](float aShare, float aZ) {
        Path points;
        for (const Vec2 corner : outline)
            points.emplace_back(glm::mix(Vec2(14, 0), corner, aShare), aZ);
        return points;
    };
    const Mesh head =
        Stitch({ring(0.97f, -8), ring(0.84f, 10), ring(0.5f, 26), ring(0, 34)}, aFinish, true).Smoothed(32) +
        Slab(outline, -20, -6, 3, PLASTIC, 8) + Slab(outline, -21, -18, 1, CHROME, 10).Scaled({0.9f, 0.85f, 1});
    const Vec3 root = aHead - Vec3(0, 12, 42);
    const Vec3 elbow = glm::mix(aFoot, root, 0.65f) + Vec3(0, 10, -10);
    // The head's z axis points ahead and slightly outwards, so the CHROME slab at its back, z -21,
    // looks rearwards and a little inwards to the rider.
    return (head.Aimed(aHead, {1, 0, 0.18f}) + Tube(Bent({aFoot, elbow, root}, 25), 7, PLASTIC) +
            Rod(aFoot, glm::mix(aFoot, elbow, 0.3f), 11, PLASTIC))
        .Paired();
}

Mesh RoundMirrors(Vec3 aFoot, Vec3 aHead) {
    const Mesh head = Lathe({{0, -6}, {46, -6}, {47, -9}, {52, -8}, {51, 2}, {38, 13}, {18, 19}, {0, 20}}, CHROME);
    return (head.Aimed(aHead, {1, 0, 0.15f}) +
            Tube(Bent({aFoot, aFoot + Vec3(4, 70, 8), aHead + Vec3(14, -12, -12)}, 30), 5, CHROME))
        .Paired();
}

Mesh Display(Vec3 aCentre, float aWidth) {
    // Drawn 100 wide.
    Mesh face = Box({0, 0, -8}, {108, 66, 16}, 5, PLASTIC) + Block({}, {98, 56, 1}, DISPLAY) +
                Writing("N", 17, {28, -6, 1}, READOUT) + Writing("ORVEX", 7, {-18, -6, 1}, LED) +
                Block({-10, -21, 0.5f}, {66, 2.5f, 1}, READOUT) + Box({0, -4, -44}, {34, 26, 70}, 6, PLASTIC);
    for (int bar = 0; bar < 16; ++bar) {
        // The centre is half the height above y 9, so the bars share one base line while they grow
        // from 5 to 13.25.
        const float height = 5 + 0.55f * bar;
        face += Block({-42 + 5.6f * bar, 9 + height / 2, 0.5f}, {3.8f, height, 1},
                      bar < 4    ? LED
                      : bar < 13 ? READOUT
                                 : TAIL_LAMP);
    }
    // Scale before aiming, so that the screen grows along its own width and height and the post
    // keeps its depth.
    return face.Scaled({aWidth / 100, aWidth / 100, 1}).Aimed(aCentre, TOWARDS_RIDER);
}

Mesh Dials(Vec3 aCentre) {
    Mesh dial = Lathe({{0, -62}, {34, -58}, {47, -36}, {48, -6}, {0, -6}}, GLOSS) +
                Rod({0, 0, -8}, {0, 0, -4}, 45, DISPLAY) +
                Lathe({{49, -8}, {50, 1}, {46, 4}, {43, 1}, {43, -4}}, CHROME) +
                Block({14, 0, -2}, {40, 2.5f, 1}, SIGNAL).Turned(205) + Rod({0, 0, -4}, {0, 0, 0}, 6, ALLOY);
    for (int mark = 0; mark <= 18; ++mark)
        dial += Block({mark % 2 ? 38 : 35, 0, -3.5f}, {mark % 2 ? 4 : 10, 1.8f, 1}, LED).Turned(-45 + 15.f * mark);
    const Mesh both = dial.Moved({-54, 0, 0}) + dial.Moved({54, 0, 0}) + Box({0, -35, -52}, {110, 90, 10}, 3, FRAME);
    return both.Aimed(aCentre, TOWARDS_RIDER);
}

} // namespace Orvex::Sample::Bikes
