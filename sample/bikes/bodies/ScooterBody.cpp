/*
 * Models the scooter, whose shell takes the place of a separate tank and frame. Apron, footwell
 * and rear body are point grids for one side that Paired mirrors, and they are fixed in the bike's
 * coordinates. Neighbouring grids repeat each other's edge points to within a few units, with
 * nothing in the code to tie them, so an edge moved in one has to be moved in the next. Headset,
 * fork legs, drive and mudguards are placed from the layout.
 */
#include "sample/bikes/bodies/Bodies.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Controls.h"
#include "sample/bikes/components/Details.h"
#include "sample/bikes/components/Engines.h"
#include "sample/bikes/components/Lamps.h"
#include "sample/bikes/components/Suspension.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Decal.h"
#include "sample/geometry/Patch.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

Mesh Apron() {
    // The GLOSS band lies between the fifth and sixth rows. It is almost shut at the centre, from
    // y 636 to 632, and opens towards the side, from 734 to 652 at the third point, which is why
    // the lamps sit off centre.
    const Patch apron{{{{450, 985, 0}, {440, 985, 36}, {400, 980, 90}, {350, 970, 116}, {300, 960, 125}},
                       {{570, 905, 0}, {555, 906, 50}, {490, 905, 148}, {400, 900, 202}, {305, 890, 222}},
                       {{690, 785, 0}, {668, 792, 48}, {575, 825, 165}, {455, 840, 228}, {318, 825, 244}},
                       {{782, 640, 0}, {760, 652, 40}, {645, 742, 158}, {490, 790, 232}, {322, 740, 252}},
                       {{764, 636, 0}, {744, 646, 38}, {630, 734, 148}, {488, 787, 229}, {322, 739, 251}},
                       {{758, 632, 0}, {738, 636, 40}, {625, 652, 156}, {486, 780, 231}, {322, 737, 252}},
                       {{764, 628, 0}, {746, 630, 44}, {634, 640, 169}, {484, 770, 237}, {322, 734, 253}},
                       {{700, 598, 0}, {688, 596, 40}, {590, 592, 160}, {440, 590, 224}, {312, 590, 245}},
                       {{420, 575, 0}, {420, 575, 40}, {410, 575, 110}, {380, 578, 160}, {320, 580, 200}}},
                      {PAINT, PAINT, PAINT, PLASTIC, GLOSS, PLASTIC, PAINT, PLASTIC},
                      {3, 4, 5, 6, 7},
                      {1}};
    // The top row follows the apron's lower edge, ending at (312, 592, 245) beside the apron's
    // (312, 590, 245).
    const Patch skirt{{{{535, 593, 186}, {430, 592, 227}, {312, 592, 245}},
                       {{425, 450, 172}, {355, 445, 224}, {268, 440, 240}},
                       {{398, 345, 156}, {305, 345, 218}, {170, 346, 233}},
                       {{390, 280, 146}, {296, 276, 210}, {168, 275, 227}},
                       {{400, 195, 120}, {290, 180, 185}, {150, 178, 200}}},
                      {ACCENT, ACCENT, ACCENT, PLASTIC},
                      {2, 3}};
    // Lies behind the apron and skirt and starts each row on z = 0, so the mirrored halves form
    // one wall behind the front wheel.
    const Patch wheelArch{{{{430, 580, 0}, {440, 585, 120}, {520, 590, 190}},
                           {{375, 440, 0}, {385, 445, 100}, {422, 450, 170}},
                           {{360, 310, 0}, {368, 310, 90}, {390, 310, 150}},
                           {{385, 190, 0}, {388, 192, 70}, {398, 195, 118}}},
                          {PLASTIC}};
    // The 4 is the place of GLOSS among the apron's materials, counted from 0. Everything here
    // belongs to one side, so the whole sum can be paired; the stripe reaches to z = -1 so that
    // its halves overlap.
    return (apron.Panel(PLASTIC) + skirt.Panel(PLASTIC) + wheelArch.Panel(PLASTIC) +
            RunningLight(apron, 4, 1.05f, 2.85f) + LampModule({678, 664, 108}, 26, 20) +
            LampModule({648, 678, 140}, 26, 30) +
            TopDecal(apron.Sheet(), {{790, -1}, {790, 12}, {440, 52}, {440, -1}}, ACCENT) +
            Roundel(apron.Sheet(), {420, 660}, 24))
        .Paired();
}

// The rider's side of the leg shield, running down into the floor.
Mesh Footwell() {
    // The last point of each row meets the rear edge of the apron or skirt, about 2 inside it:
    // (302, 958, 123) here against (300, 960, 125) there. Moving one edge alone opens a gap along
    // the leg shield.
    const Patch shield{{{{280, 965, 0}, {285, 963, 70}, {302, 958, 123}},
                        {{215, 860, 0}, {240, 870, 130}, {306, 888, 220}},
                        {{215, 720, 0}, {245, 725, 150}, {323, 735, 250}},
                        {{245, 590, 0}, {262, 590, 150}, {313, 590, 243}},
                        {{225, 440, 0}, {238, 440, 150}, {269, 440, 238}},
                        {{150, 352, 0}, {155, 350, 150}, {170, 345, 233}}},
                       {PLASTIC}};
    // Goes from the middle of the floor out to the side, down and back under to z = 0, so the
    // floor is closed below. Its corner (150, 178, 200) is also the last point of the skirt.
    const Patch sill{{{{175, 350, 0}, {-60, 346, 0}, {-330, 385, 0}},
                      {{175, 346, 232}, {-60, 342, 234}, {-350, 400, 204}},
                      {{172, 275, 226}, {-60, 270, 230}, {-310, 315, 205}},
                      {{150, 178, 200}, {-60, 176, 196}, {-250, 205, 170}},
                      {{390, 185, 0}, {-60, 168, 0}, {-250, 195, 0}}},
                     {PLASTIC, ACCENT, PLASTIC},
                     {1, 2, 3}};
    Mesh half = shield.Panel(PLASTIC) + sill.Panel(PLASTIC);
    // The inner ribs, at 40 and 95, end at x = -30 and the outer two at -110, because the front of
    // the rear body curves backwards away from the middle.
    for (const float z : {40.f, 95.f, 150.f, 205.f})
        half += Rod({140, 349, z}, {z < 100 ? -30 : -110, 346, z}, 6, ALLOY);
    return half.Paired() + Box({226, 770, 0}, {44, 120, 190}, 12, FRAME) + Box({204, 805, 0}, {10, 14, 50}, 3, ALLOY);
}

Mesh RearBody() {
    // Each row goes round one side, from the centre line in front to the centre line behind, so
    // both its ends need z = 0. Top and bottom are left open by this grid.
    const Patch body{{{{-2, 722, 0},
                       {-32, 724, 76},
                       {-130, 724, 136},
                       {-400, 745, 180},
                       {-680, 800, 152},
                       {-880, 838, 80},
                       {-930, 842, 0}},
                      {{4, 630, 0},
                       {-28, 630, 100},
                       {-130, 640, 182},
                       {-400, 672, 226},
                       {-690, 742, 204},
                       {-905, 798, 100},
                       {-962, 806, 0}},
                      {{-16, 520, 0},
                       {-46, 520, 106},
                       {-140, 520, 188},
                       {-400, 555, 222},
                       {-680, 650, 190},
                       {-885, 742, 92},
                       {-930, 752, 0}},
                      {{-50, 340, 0},
                       {-74, 340, 106},
                       {-150, 345, 185},
                       {-345, 395, 200},
                       {-600, 570, 160},
                       {-830, 690, 75},
                       {-860, 700, 0}}},
                     {PAINT, PAINT, PLASTIC},
                     {1, 2}};
    // A copy of the top edge is flattened onto the centre line, and the deck spans the two: (-400,
    // 745, 180) is joined to (-400, 745, 0). The deck therefore follows the top row when that is
    // reshaped.
    Path spine = body.Lines.front();
    for (Vec3& point : spine)
        point.z = 0;
    const Patch deck{{body.Lines.front(), spine}, {PLASTIC}};
    const Mesh skin = body.Sheet();
    // The lamp is traced to 6, the last point of the row, where z is 0, so the paired tubes meet
    // behind the tail. The name stays outside Paired because a mirror image would read backwards.
    // The CAVITY slab spans -90 to 90 by itself and fills the inside of the shell.
    return (body.Panel(PLASTIC) + deck.Panel(PLASTIC) +
            Decal(skin, {{-180, 560}, {-800, 722}, {-800, 738}, {-260, 610}}, ACCENT) +
            Tube(body.Trace({{4.45f, 1.4f}, {5, 1.45f}, {6, 1.45f}}), 13, TAIL_LAMP) +
            Tube(Bent({{-560, 775, 165}, {-620, 825, 192}, {-820, 862, 130}, {-850, 835, 70}}, 45), 11, ALLOY))
               .Paired() +
           NameOnBothSides(skin, {-520, 728}, 24, -12, ACCENT) +
           Slab({{-90, 400}, {-90, 720}, {-820, 790}, {-800, 680}, {-520, 590}, {-350, 400}}, -90, 90, 10, CAVITY) +
           PlateHanger({-840, 710, 0}, {-985, 600, 0});
}

Mesh Headset(const Layout& aBike) {
    // The last row repeats the first, which closes the cover into a sleeve around the bar. A
    // change to one has to be made in the other.
    const Patch cover{{{{300, 1096, 0}, {298, 1092, 90}, {292, 1072, 160}, {296, 1058, 186}},
                       {{400, 1092, 0}, {385, 1088, 90}, {345, 1070, 160}, {322, 1058, 186}},
                       {{462, 1040, 0}, {435, 1042, 90}, {372, 1044, 160}, {335, 1044, 186}},
                       {{420, 980, 0}, {395, 985, 75}, {345, 1014, 155}, {322, 1026, 186}},
                       {{290, 965, 0}, {292, 978, 70}, {290, 1014, 155}, {292, 1026, 186}},
                       {{245, 1040, 0}, {250, 1040, 90}, {268, 1044, 160}, {282, 1044, 186}},
                       {{300, 1096, 0}, {298, 1092, 90}, {292, 1072, 160}, {296, 1058, 186}}},
                      {PAINT, PAINT, ACCENT, PLASTIC},
                      {2}};
    // The rod to the grip starts at z = 150, inside the cover that reaches 186, so its end is
    // hidden. The AMBER strip runs just below the third row, from about z 45 to 139.
    return (cover.Sheet() + Rod({312, 1046, 150}, aBike.Grip, 13, PLASTIC) +
            Tube(cover.Trace({{0.5f, 2.1f}, {1.7f, 2.1f}}), 5, AMBER))
               .Paired() +
           Box({358, 958, 0}, {140, 44, 190}, 20, PLASTIC) + Display(aBike.Dash, 125);
}

Mesh ForkLegs(const Layout& aBike) {
    // ForkAt takes a height and a distance to the side. The lower tube ends at 450 and the upper
    // begins at 440, so they overlap by 10 and show no gap. The bracket is drawn around the origin
    // and then moved to the axle.
    return (Rod(aBike.ForkAt(245, 100), aBike.ForkAt(450, 100), 23, FORK) +
            Rod(aBike.ForkAt(440, 100), aBike.ForkAt(620, 100), 16, CHROME) +
            Slab({{0, -12}, {-100, -52}, {-104, -30}, {-50, 4}, {-112, 14}, {-110, 36}, {-30, 62}}, 86, 102, 3, FRAME,
                 8)
                .Moved(aBike.Front.Axle()) +
            Bolt(AtDepth(aBike.Front.Axle(), 122), 11))
        .Paired();
}

} // namespace

Mesh ScooterBody(const Layout& aBike) {
    // The shock absorbers have fixed ends, unlike the rear mudguard, which follows the wheel; if
    // the rear wheel moves in the layout, they need new points.
    return Apron() + Footwell() + RearBody() + Headset(aBike) + ForkLegs(aBike) + FrontMudguard(aBike, PAINT) +
           ScooterDrive(aBike) + Mudguard(aBike.Rear, 40, 150, 22, PLASTIC) +
           ShockAbsorber({-620, 660, 112}, {-700, 320, 112}, 25).Paired() +
           Mirrors(MirrorFoot(aBike), {330, 1190, 290}, PAINT);
}

} // namespace Orvex::Sample::Bikes
