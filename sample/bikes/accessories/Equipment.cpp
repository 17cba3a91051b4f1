/*
 * Builds accessories that bolt on round the engine, the handlebar and the front of the bike. Most
 * are modelled round a convenient origin, moved or aimed to a point of the layout, and mirrored to
 * the other side, so one description fits several body styles. Paired mirrors across the middle of
 * the bike, so a part whose mounting point is off the middle has to be moved before it is paired.
 */
#include "sample/bikes/accessories/Equipment.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/bikes/components/Lamps.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Decal.h"
#include "sample/geometry/Patch.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {

Mesh CrashBars(const Layout& aBike) {
    const bool isSlim = aBike.Style == BodyStyle::Scrambler;
    const float z = isSlim ? 250 : 305;
    const float height = isSlim ? 190 : 250;
    const Vec3 upper(270, height, z);
    const Vec3 lower(190, -70, z - 30);
    const Vec3 rear(-10, 70, z - 45);
    // The second tube starts on the first, a quarter of the way from upper to lower, and bends
    // back in towards the engine. The plastic sleeve covers 0.38 to 0.7 of the same stretch, below
    // that joint. Moving the upper or lower point takes all three along.
    return (Tube(Bent({{270, height + 30, 50}, upper, lower, {150, -130, 90}}, 70), 13, STEEL) +
            Tube(Bent({glm::mix(upper, lower, 0.25f), rear + Vec3(40, 70, 15), rear - Vec3(30, -70, 130)}, 50), 12,
                 STEEL) +
            Rod(glm::mix(upper, lower, 0.38f), glm::mix(upper, lower, 0.7f), 19, PLASTIC))
        .Moved(aBike.Crankshaft())
        .Paired();
}

// Modelled with its outer end at z = 0 and the rest reaching inwards to -120, because Slider marks
// the outer end. On the sports bike that runs from 285 in to 165.
Mesh CrashPads(const Layout& aBike) {
    return (Lathe({{0, -120}, {15, -120}, {15, -62}, {0, -62}}, ALLOY) + Ring(10, 31, -64, -54, SIGNAL) +
            Slab({{38, 0}, {15, 30}, {-70, 14}, {-70, -10}, {15, -30}}, -55, -4, 12, PLASTIC, 22) +
            Rod({0, 0, -10}, {}, 20, SIGNAL) + Bolt({}, 11))
        .Moved(aBike.Slider)
        .Paired();
}

Mesh SumpGuard(const Layout& aBike) {
    const bool isWide = aBike.Style == BodyStyle::Scrambler;
    // The last row lies at z = 0, so the two mirrored halves meet along the middle without a gap.
    const Patch plate{{{{285, -50, 130}, {190, -110, 178}, {0, -150, 172}, {-190, -165, 150}},
                       {{285, -120, 120}, {200, -235, 160}, {0, -245, 160}, {-210, -235, 140}},
                       {{292, -120, 80}, {200, -262, 110}, {0, -266, 115}, {-210, -256, 105}},
                       {{296, -120, 0}, {204, -264, 0}, {0, -268, 0}, {-210, -258, 0}}},
                      {ALLOY},
                      {1, 2},
                      {1}};
    Mesh half = plate.Panel(ALLOY, 4);
    for (int slot = 0; slot < 5; ++slot) {
        const float x = 150 - 62 * slot;
        // The five slots start at x = 150, 88, 26, -36 and -98. They are laid on before scaling
        // and pairing, so they widen with the plate and appear on both halves.
        half += Decal(plate.Sheet(), {{x, -172}, {x - 22, -174}, {x - 44, -220}, {x - 22, -220}}, CAVITY);
    }
    return half.Scaled({1, 1, isWide ? 1.2f : 1}).Paired().Moved(aBike.Crankshaft());
}

Mesh GripGuards(const Layout& aBike) {
    // Along z from the grip's inner end, with x ahead.
    const float end = glm::distance(aBike.Grip, aBike.GripEnd) - 8;
    Mesh guard;
    // The sports bike gets a slim bar in front of the lever; other styles get a hand shell with a
    // metal bar behind it.
    if (aBike.Style == BodyStyle::Sports) {
        guard = Tube(Bent({{0, 0, end}, {104, -8, end - 18}, {112, -10, end - 85}}, 40), 6, SIGNAL) +
                Rod({111, -10, end - 70}, {113, -10, end - 100}, 10, PLASTIC);
    } else {
        const Patch shell{{{{70, 40, -50}, {92, 52, 10}, {82, 46, end - 50}, {20, 16, end - 6}},
                           {{92, 8, -62}, {122, 8, 10}, {108, 4, end - 36}, {20, 2, end + 2}},
                           {{78, -22, -50}, {100, -40, 10}, {88, -36, end - 46}, {20, -14, end - 4}}},
                          {WHITE, PLASTIC},
                          {1}};
        guard = shell.Panel(PLASTIC, 4) +
                Tube(Bent({{0, 0, end - 2}, {98, 0, end - 34}, {108, 0, -40}, {0, -6, -90}}, 45), 6, ALLOY);
    }
    // Aiming puts the local origin on the inner end of the grip and turns z along it, so the guard
    // follows the angle of each handlebar.
    return guard.Aimed(aBike.Grip, aBike.GripEnd - aBike.Grip).Paired();
}

Mesh AuxiliaryLamps(const Layout& aBike) {
    // A mount close to the middle gets a longer sideways bracket: the scrambler's lamps land at 70
    // + 120 = 190, the adventure bike's at 215 + 68 = 283.
    const Vec3 lamp = aBike.FogMount + Vec3(75, 0, aBike.FogMount.z < 100 ? 120 : 68);
    return (RoundLamp(lamp, 42, PLASTIC) + Rod(aBike.FogMount - Vec3(30, 0, 25), lamp - Vec3(30, 0, 20), 9, FRAME))
        .Paired();
}

Mesh NavigationUnit(const Layout& aBike) {
    // A street map with the route picked out.
    Mesh unit = Box({0, 0, -10}, {132, 84, 22}, 8, PLASTIC) + Block({0, 0, 1}, {114, 66, 1}, DISPLAY);
    // Upright streets stand at -38, -8 and 26; the cross streets fall at about -19, -1 and 20. The
    // route below turns at (-8, -1) and (26, -1), so it follows these streets and must change with
    // them.
    for (const float place : {-38.f, -8.f, 26.f})
        unit += Block({place, 0, 1.4f}, {2, 64, 1}, WHITE) + Block({0, 0.6f * place + 4, 1.4f}, {112, 2, 1}, WHITE);
    unit += Tube({{-8, -30, 1}, {-8, -1, 1}, {26, -1, 1}, {26, 30, 1}}, 3, READOUT) +
            Face({{-16, -26}, {0, -26}, {-8, -10}}, LED).Moved({0, 0, 4.5f});
    const bool isScooter = aBike.Style == BodyStyle::Scooter;
    const Vec3 foot = isScooter ? Vec3(325, 1070, -110) : aBike.ForkAt(aBike.ClampHeight - 5, -50);
    // Clears whichever is higher, grips or clamp: 885 + 75 = 960 on the sports bike, whose clamp
    // is above its grips, and 1045 + 115 = 1160 on the scooter.
    const Vec3 centre(foot.x - 10, std::max(aBike.Grip.y, aBike.ClampHeight) + (isScooter ? 115 : 75), foot.z - 62);
    // The screen faces back and up towards the rider, and slightly right because the unit sits
    // left of the middle.
    return unit.Aimed(centre, {-0.8f, 0.6f, 0.12f}) +
           Tube(Bent({foot, foot + Vec3(25, 40, 0), centre + Vec3(12, -10, 0)}, 20), 8, FRAME);
}

} // namespace Orvex::Sample::Bikes
