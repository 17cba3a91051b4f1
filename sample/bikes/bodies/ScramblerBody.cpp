/*
 * Models the scrambler from a closed teardrop tank, side panels and round lamps, joined to a twin
 * engine and a cradle frame. Tank and side panels are fixed point grids for one side, mirrored by
 * Paired. The headlamp, its brackets and both mudguards follow the layout, while the tail lamp,
 * seat base and rear shock absorbers have fixed places.
 */
#include "sample/bikes/bodies/Bodies.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Controls.h"
#include "sample/bikes/components/Details.h"
#include "sample/bikes/components/Engines.h"
#include "sample/bikes/components/Frames.h"
#include "sample/bikes/components/Lamps.h"
#include "sample/bikes/components/Suspension.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Decal.h"
#include "sample/geometry/Patch.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

Mesh Tank(const Layout& aBike) {
    // The last two rows share x and y and differ in z, which falls to 0, so the tank gets a flat,
    // closed underside.
    const Patch tank{
        {{{378, 870, 0}, {335, 952, 0}, {180, 986, 0}, {20, 966, 0}, {-100, 912, 0}, {-150, 820, 0}},
         {{378, 866, 30}, {332, 942, 75}, {180, 970, 95}, {20, 953, 82}, {-98, 904, 55}, {-148, 818, 40}},
         {{380, 845, 48}, {335, 888, 130}, {180, 900, 168}, {20, 888, 146}, {-95, 860, 98}, {-146, 808, 65}},
         {{378, 815, 48}, {330, 815, 130}, {180, 808, 168}, {20, 800, 148}, {-92, 795, 105}, {-144, 785, 68}},
         {{370, 795, 36}, {320, 780, 100}, {180, 770, 130}, {20, 765, 120}, {-90, 765, 90}, {-140, 770, 55}},
         {{370, 795, 0}, {320, 780, 0}, {180, 770, 0}, {20, 765, 0}, {-90, 765, 0}, {-140, 770, 0}}},
        {PAINT}};
    const Mesh skin = tank.Sheet();
    const auto oval = [&](Vec2 aCentre, Vec2 aRadii, MaterialId aFinish, int aLayer) {
        // The arc stops at 350 degrees because the outline closes itself, and a point at 360 would
        // repeat the first.
        Outline outline = Arc(1, 0, 350, 35);
        for (Vec2& point : outline)
            point = aCentre + point * aRadii * Vec2(1, 1 + 0.22f * point.x);
        return Decal(skin, outline, aFinish, aLayer);
    };
    // The ACCENT oval is 5 shorter and 4 lower at each end than the BRASS one and lies a layer
    // above it, which leaves a thin rim.
    const Mesh side = skin + oval({135, 866}, {196, 66}, BRASS, 1) + oval({135, 866}, {191, 62}, ACCENT, 2) +
                      TopDecal(skin, {{385, -1}, {385, 30}, {-140, 22}, {-140, -1}}, ACCENT);
    return side.Paired() + NameOnBothSides(skin, {160, 868}, 30, 2, PAINT) + FillerCap(aBike.TankTop);
}

Mesh SidePanels() {
    const Patch panel{{{{-205, 742, 118}, {-350, 742, 132}, {-560, 742, 128}},
                       {{-195, 660, 140}, {-330, 660, 162}, {-500, 672, 140}},
                       {{-235, 555, 138}, {-300, 550, 146}, {-385, 570, 138}}},
                      {PAINT}};
    // The two long boxes run from x -850 to -130 and from -150 to 350, so they overlap by 20 under
    // the seat.
    return (panel.Panel(PLASTIC, 18) + Roundel(panel.Sheet(), {-320, 668}, 34)).Paired() +
           Slab({{-170, 500}, {-170, 770}, {-600, 770}, {-360, 540}}, -112, 112, 14, PLASTIC) +
           Box({-490, 768, 0}, {720, 24, 215}, 8, PLASTIC) + Box({100, 765, 0}, {500, 60, 90}, 14, PLASTIC);
}

Mesh Lights(const Layout& aBike) {
    const Vec3 lamp = aBike.Headlamp;
    // The bracket leaves the fork at the lamp's own height, so it stays level wherever the layout
    // puts the headlamp.
    const Mesh ear = Beam({{aBike.ForkAt(lamp.y, 104), 30, 5}, {lamp + Vec3(-42, 0, 92), 13, 4}}, GLOSS) +
                     Bolt(lamp + Vec3(-50, 0, 97), 8);
    // The TAIL_LAMP rod begins 5 inside the chrome housing and ends 11 behind it, so no gap shows.
    return RoundLamp(lamp, 94, GLOSS) + ear.Paired() + Indicators(aBike.ForkAt(815, 115)) +
           Rod({-915, 762, 0}, {-975, 768, 0}, 31, CHROME) + Rod({-970, 767, 0}, {-986, 769, 0}, 27, TAIL_LAMP) +
           PlateHanger({-880, 745, 0}, {-1050, 655, 0});
}

} // namespace

Mesh ScramblerBody(const Layout& aBike) {
    // Slants inwards from 100 to 58 as it rises, joining the fork leg to the mudguard.
    const Mesh stay = Rod(aBike.ForkAt(560, 100), aBike.ForkAt(668, 58), 6, FRAME);
    return Tank(aBike) + SidePanels() + Lights(aBike) + Mudguard(aBike.Front, 58, 165, 28, PAINT) + stay.Paired() +
           Mudguard(aBike.Rear, 28, 128, 92, PAINT) + Fork(aBike) + FinnedTwin(aBike) + CradleFrame(aBike) +
           SwingArm(aBike, FRAME) + ShockAbsorber({-590, 745, 148}, {-690, 365, 148}, 27).Paired() +
           Handlebar(aBike, CHROME) + Dials(aBike.Dash) + RoundMirrors(MirrorFoot(aBike), {385, 1235, 300});
}

} // namespace Orvex::Sample::Bikes
