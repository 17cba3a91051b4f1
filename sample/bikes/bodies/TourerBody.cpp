/*
 * Shapes a wide nose, fairing, tank and tail as grids of points for the right half of the bike,
 * doubles them with Paired() and adds the mechanical parts, which place themselves by the layout.
 * Whatever sits on the centreline, and the lettering, is added after the pairing, since it would
 * otherwise appear twice or read backwards on the left. Neighbouring panels overlap by a few units
 * instead of sharing edges, so an edge can't be moved without a look at the panel next to it.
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

Mesh Nose() {
    const Patch cowl{{{{812, 1016, 0}, {796, 1018, 70}, {716, 1032, 170}, {595, 1058, 222}, {470, 1030, 244}},
                      {{905, 925, 0}, {882, 932, 72}, {790, 958, 192}, {650, 982, 262}, {440, 965, 276}},
                      {{985, 792, 0}, {958, 806, 58}, {850, 872, 188}, {690, 924, 280}, {380, 892, 282}},
                      {{966, 787, 0}, {940, 799, 55}, {832, 864, 177}, {687, 920, 275}, {380, 891, 281}},
                      {{960, 782, 0}, {934, 788, 57}, {820, 782, 188}, {684, 912, 277}, {380, 889, 282}},
                      {{966, 778, 0}, {942, 781, 61}, {832, 770, 202}, {682, 902, 286}, {380, 886, 284}},
                      {{880, 745, 0}, {868, 742, 55}, {792, 716, 196}, {640, 770, 282}, {400, 820, 284}},
                      {{620, 700, 0}, {620, 700, 60}, {610, 700, 140}, {560, 710, 210}, {420, 780, 250}}},
                     {PAINT, PAINT, PLASTIC, GLOSS, CHROME, PAINT, PLASTIC},
                     {2, 3, 4, 5, 6},
                     {1, 2}};
    // The top row runs just inside the cowl's, (805, 1010) against (812, 1016) on the centreline,
    // so the lining stays hidden from ahead.
    const Patch cockpit{{{{805, 1010, 0}, {708, 1027, 168}, {593, 1052, 218}, {472, 1025, 240}},
                         {{560, 1010, 0}, {545, 1005, 130}, {490, 995, 195}, {442, 960, 270}},
                         {{510, 860, 0}, {490, 860, 140}, {400, 880, 170}, {300, 890, 200}}},
                        {PLASTIC},
                        {1}};
    // The three lamps step back and outwards with the slant of the cowl, x 894, 866, 840 and z
    // 110, 141, 171. They are fixed points, so they have to be shifted by hand when the rows
    // around them change.
    return (cowl.Panel(PLASTIC, 18) + cockpit.Panel(PLASTIC) + RunningLight(cowl, 3, 1.05f, 2.88f) +
            LampModule({894, 799, 110}, 26, 16) + LampModule({866, 806, 141}, 26, 26) +
            LampModule({840, 814, 171}, 26, 34) +
            TopDecal(cowl.Sheet(), {{990, -1}, {990, 20}, {780, 70}, {780, -1}}, ACCENT))
        .Paired();
}

Mesh Fairing() {
    const Patch upper{{{{690, 830, 272}, {540, 872, 290}, {360, 884, 278}, {120, 860, 196}},
                       {{790, 718, 190}, {600, 760, 300}, {370, 775, 304}, {40, 770, 184}},
                       {{640, 645, 200}, {540, 630, 268}, {370, 630, 282}, {150, 665, 222}},
                       {{500, 510, 186}, {455, 490, 222}, {340, 520, 244}, {130, 640, 208}}},
                      {PAINT, PAINT, ACCENT},
                      {1, 2}};
    // Begins at y 530, above the front end of the upper panel's last row at 510, and further in,
    // so its top edge is covered.
    const Patch lower{{{{490, 530, 185}, {390, 530, 228}, {290, 540, 228}, {180, 570, 206}},
                       {{428, 350, 155}, {340, 345, 212}, {240, 335, 222}, {130, 300, 220}}},
                      {PAINT}};
    const Patch belly{{{{428, 352, 156}, {330, 348, 216}, {130, 305, 224}, {-40, 280, 204}, {-190, 265, 170}},
                       {{420, 230, 128}, {320, 225, 192}, {140, 220, 208}, {-20, 215, 200}, {-250, 195, 150}},
                       {{445, 135, 70}, {320, 124, 135}, {140, 122, 160}, {-20, 124, 158}, {-220, 140, 130}},
                       {{450, 126, 0}, {320, 116, 0}, {140, 116, 0}, {-20, 118, 0}, {-220, 136, 0}}},
                      {ACCENT, PLASTIC},
                      {1, 2}};
    // The outer row follows the top edge of the upper panel 2 to 3 units lower, and the inner row
    // closes the gap towards the tank at z 150.
    const Patch deck{
        {{{540, 870, 287}, {360, 882, 276}, {120, 858, 194}}, {{520, 850, 150}, {340, 865, 150}, {120, 850, 150}}},
        {PLASTIC}};
    const Mesh skin = upper.Sheet();
    Mesh side = upper.Panel(PLASTIC, 18) + deck.Panel(PLASTIC) + lower.Panel(PLASTIC) +
                Gills(lower.Sheet(), {365, 455}, {-14, -32}, 120) + belly.Panel(PLASTIC) +
                Decal(skin, {{520, 738}, {170, 748}, {220, 682}, {440, 660}}, CAVITY);
    // Both rails take their points from Trace() on the upper panel, so they stay on it when its
    // grid changes. They are added before Paired(), which gives each side its own two.
    for (const float v : {1.3f, 1.55f})
        side += Tube(upper.Trace({{1.45f, v}, {2.55f, v}}), 5, ALLOY);
    // At height 32 the letters reach from y 802 to 834. That is in the painted top band, clear of
    // the CAVITY decal, which ends at 748, so the accent finish stands out.
    return side.Paired() + NameOnBothSides(skin, {390, 818}, 32, 0, ACCENT);
}

Mesh Tank(const Layout& aBike) {
    // The first finish covers the band between the first two rows, from the centreline out to z 50
    // to 105. The stripe along the top is therefore part of the shell and needs no decal.
    const Patch tank{
        {{{375, 900, 0}, {315, 985, 0}, {150, 1010, 0}, {10, 985, 0}, {-70, 910, 0}, {-125, 800, 0}},
         {{375, 898, 50}, {310, 978, 88}, {150, 1000, 105}, {15, 975, 90}, {-62, 902, 65}, {-120, 798, 55}},
         {{380, 875, 110}, {310, 925, 185}, {160, 938, 200}, {30, 918, 168}, {-48, 868, 116}, {-112, 790, 95}},
         {{385, 830, 130}, {315, 840, 205}, {165, 835, 198}, {35, 825, 158}, {-48, 800, 130}, {-118, 760, 118}},
         {{385, 780, 120}, {310, 770, 180}, {165, 740, 172}, {35, 700, 158}, {-55, 665, 142}, {-160, 630, 128}}},
        {ACCENT, PAINT, PAINT, PLASTIC},
        {1, 3}};
    // aBike.TankTop has to meet the first row of the grid, y 1010 at x 150, or the cap floats
    // above the tank or sinks into it.
    return (tank.Sheet() + Roundel(tank.Sheet(), {130, 900}, 26)).Paired() + FillerCap(aBike.TankTop);
}

Mesh Tail() {
    const Patch tail = Patch{
        {{{-110, 740, 0}, {-320, 730, 0}, {-520, 800, 0}, {-730, 840, 0}, {-880, 910, 0}, {-1040, 920, 0}},
         {{-110, 752, 120}, {-320, 735, 178}, {-520, 805, 172}, {-730, 842, 166}, {-880, 900, 128}, {-1028, 912, 78}},
         {{-110, 710, 138}, {-320, 695, 188}, {-520, 745, 194}, {-730, 795, 188}, {-890, 846, 156}, {-1035, 872, 98}},
         {{-110, 620, 134}, {-310, 600, 150}, {-500, 655, 160}, {-720, 720, 150}, {-870, 775, 126}, {-1005, 815, 80}},
         {{-110, 620, 0}, {-310, 630, 0}, {-500, 670, 0}, {-720, 715, 0}, {-870, 762, 0}, {-1000, 805, 0}}},
        {PAINT, PAINT, ACCENT, PLASTIC},
        {1, 2, 3}}.Capped();
    // The ALLOY rail starts and ends slightly inside the shell, for example at z 105 where the
    // tail is about 121 wide, so its open ends don't show. Only the points between them stand
    // clear of the surface.
    return (tail.Sheet() + Decal(tail.Sheet(), {{-100, 780}, {-230, 780}, {-420, 580}, {-100, 580}}, PLASTIC) +
            Tube(tail.Trace({{4.2f, 2.15f}, {5, 2.2f}, {6, 2.2f}}), 12, TAIL_LAMP) +
            Tube(Bent({{-590, 800, 170}, {-640, 870, 195}, {-850, 925, 170}, {-900, 900, 105}}, 45), 12, ALLOY))
               .Paired() +
           PlateHanger({-930, 800, 0}, {-1070, 710, 0});
}

} // namespace

Mesh TourerBody(const Layout& aBike) {
    // The mirrors stand on the cowl at fixed points, so the handlebar can follow the layout
    // without taking them along.
    return Nose() + Fairing() + Tank(aBike) + Tail() + FrontMudguard(aBike, PAINT) + Fork(aBike) + InlineEngine(aBike) +
           TwinSparFrame(aBike, FRAME) + MonoshockRear(aBike, FRAME) + Handlebar(aBike, ALLOY) +
           Display(aBike.Dash, 200) + Mirrors({640, 1010, 225}, {600, 1110, 304}, PAINT);
}

} // namespace Orvex::Sample::Bikes
