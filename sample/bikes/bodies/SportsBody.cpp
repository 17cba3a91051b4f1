/*
 * Builds the complete mesh of one bike: four local functions shape nose, fairing, tank and tail
 * from grids of points, and SportsBody adds the mechanical parts. The grids describe the right
 * half only, with x ahead, y up and z outwards, and Paired() supplies the left half. The nose,
 * fairing and tail take no layout, so a change to aBike moves the fork, engine and frame but not
 * these panels.
 */
#include "sample/bikes/bodies/Bodies.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Controls.h"
#include "sample/bikes/components/Details.h"
#include "sample/bikes/components/Engines.h"
#include "sample/bikes/components/Frames.h"
#include "sample/bikes/components/Lamps.h"
#include "sample/bikes/components/Suspension.h"
#include "sample/geometry/Decal.h"
#include "sample/geometry/Patch.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

Mesh Nose() {
    // Eight rows leave seven gaps and the finish list has seven entries, so a row added here needs
    // an entry there. RunningLight() below gets 3, which counted from 0 is the GLOSS entry. The
    // first point of each row has z 0, where the half meets its mirror image.
    const Patch cowl{{{{770, 918, 0}, {754, 921, 48}, {692, 935, 114}, {612, 951, 145}, {525, 958, 160}},
                      {{862, 842, 0}, {840, 850, 50}, {772, 872, 134}, {672, 897, 186}, {540, 898, 198}},
                      {{945, 742, 0}, {922, 752, 42}, {834, 798, 138}, {705, 846, 214}, {470, 826, 220}},
                      {{928, 738, 0}, {906, 746, 40}, {816, 791, 128}, {702, 843, 210}, {470, 825, 219}},
                      {{922, 735, 0}, {900, 738, 42}, {800, 728, 140}, {700, 837, 212}, {470, 823, 220}},
                      {{926, 732, 0}, {908, 733, 45}, {812, 718, 153}, {698, 828, 219}, {470, 820, 222}},
                      {{850, 724, 0}, {842, 722, 40}, {788, 698, 160}, {660, 735, 226}, {470, 770, 228}},
                      {{600, 700, 0}, {600, 700, 50}, {590, 695, 120}, {560, 700, 170}, {470, 740, 200}}},
                     {PAINT, PAINT, PLASTIC, GLOSS, PLASTIC, PAINT, PLASTIC},
                     {2, 3, 4, 5, 6},
                     {1, 2}};
    const Patch cockpit{{{{760, 910, 0}, {680, 928, 112}, {528, 952, 157}},
                         {{590, 905, 0}, {560, 900, 125}, {540, 892, 192}},
                         {{540, 760, 0}, {520, 760, 140}, {400, 790, 200}}},
                        {PLASTIC},
                        {1}};
    const Mesh skin = cowl.Sheet();
    // The stripe's outline is given in x and z and starts at z -1, just across the centreline, so
    // the two halves overlap after Paired() and leave no gap.
    return (cowl.Panel(PLASTIC) + cockpit.Panel(PLASTIC) + RunningLight(cowl, 3, 1.05f, 2.85f) +
            Projector({852, 745, 96}, 13) + Projector({822, 752, 126}, 17) +
            TopDecal(skin, {{950, -1}, {950, 14}, {750, 46}, {750, -1}}, ACCENT))
        .Paired();
}

Mesh Fairing() {
    const Patch upper{{{{668, 796, 235}, {540, 818, 234}, {380, 812, 208}, {170, 775, 176}},
                       {{790, 697, 166}, {590, 745, 252}, {380, 730, 256}, {70, 725, 184}},
                       {{650, 650, 188}, {530, 635, 244}, {380, 620, 250}, {210, 640, 226}},
                       {{505, 525, 180}, {455, 490, 214}, {400, 470, 228}, {345, 465, 230}}},
                      {PAINT},
                      {1}};
    const Patch middle{{{{490, 670, 205}, {350, 670, 222}, {200, 670, 208}, {60, 660, 184}},
                        {{455, 490, 172}, {365, 490, 212}, {270, 510, 224}, {170, 545, 214}},
                        {{398, 325, 146}, {320, 325, 200}, {220, 320, 216}, {110, 290, 214}}},
                       {PLASTIC, PAINT},
                       {1}};
    // The top row starts slightly higher and further out than the bottom of the middle panel,
    // (400, 335, 152) against (398, 325, 146), so the belly laps over it and no slit opens. The
    // last row lies at z 0 and closes the underside.
    const Patch belly{{{{400, 335, 152}, {300, 345, 212}, {100, 295, 222}, {-70, 285, 200}, {-190, 255, 178}},
                       {{388, 220, 122}, {290, 225, 192}, {100, 215, 210}, {-80, 210, 194}, {-265, 180, 160}},
                       {{425, 130, 70}, {300, 122, 135}, {100, 122, 160}, {-80, 126, 152}, {-230, 136, 135}},
                       {{430, 122, 0}, {300, 116, 0}, {100, 116, 0}, {-80, 120, 0}, {-230, 132, 0}}},
                      {ACCENT, PLASTIC},
                      {1, 2}};
    const Patch deck{
        {{{540, 815, 229}, {380, 810, 206}, {170, 773, 174}}, {{540, 790, 145}, {380, 790, 110}, {170, 765, 140}}},
        {PLASTIC}};
    const Mesh skin = upper.Sheet();
    const Mesh side = upper.Panel(PLASTIC) + deck.Panel(PLASTIC) + middle.Panel(PLASTIC) + belly.Panel(PLASTIC) +
                      Gills(middle.Sheet(), {345, 445}, {-18, -36}, 125) +
                      Decal(skin, {{760, 690}, {100, 715}, {180, 630}, {600, 612}}, ACCENT) +
                      Decal(skin, {{560, 590}, {290, 585}, {305, 568}, {545, 575}}, ACCENT) +
                      Decal(skin, {{540, 792}, {320, 780}, {270, 752}, {480, 766}}, CAVITY);
    // The name is added after Paired(), which would leave mirror writing on the left. At height 44
    // it is 33 * 44 / 5, about 290, wide and runs from x 275 to 565, within the accent stripe that
    // sets it off.
    return side.Paired() + NameOnBothSides(skin, {420, 668}, 44, -1, PAINT);
}

Mesh Tank(const Layout& aBike) {
    const Patch tank{
        {{{385, 860, 0}, {335, 945, 0}, {180, 975, 0}, {20, 965, 0}, {-75, 905, 0}, {-130, 810, 0}},
         {{385, 858, 45}, {330, 938, 80}, {180, 965, 100}, {25, 955, 85}, {-68, 900, 60}, {-126, 808, 50}},
         {{385, 835, 80}, {320, 885, 155}, {180, 905, 192}, {35, 912, 160}, {-52, 868, 105}, {-118, 802, 85}},
         {{385, 800, 95}, {320, 815, 165}, {180, 820, 178}, {40, 830, 136}, {-48, 810, 112}, {-122, 778, 105}},
         {{385, 770, 95}, {320, 760, 160}, {180, 735, 165}, {40, 700, 148}, {-50, 670, 135}, {-140, 660, 122}}},
        {PAINT, PAINT, PAINT, PLASTIC},
        {2, 3}};
    const Mesh skin = tank.Sheet();
    // The cap sits on the centreline, so Paired() would double it. It goes to aBike.TankTop while
    // the shell is fixed, so that point has to lie on the crest, which is the first row: y 975 at
    // x 180.
    return (skin + TopDecal(skin, {{390, -1}, {390, 52}, {-60, 26}, {-60, -1}}, ACCENT) + Roundel(skin, {190, 864}, 26))
               .Paired() +
           FillerCap(aBike.TankTop);
}

Mesh Tail() {
    const Patch tail = Patch{
        {{{-110, 770, 0}, {-300, 780, 0}, {-460, 850, 0}, {-560, 925, 0}, {-780, 972, 0}, {-935, 1005, 0}},
         {{-110, 775, 100}, {-300, 785, 138}, {-455, 848, 122}, {-570, 918, 95}, {-780, 965, 68}, {-928, 1000, 26}},
         {{-110, 745, 122}, {-300, 758, 156}, {-465, 808, 164}, {-605, 872, 152}, {-790, 936, 106}, {-912, 982, 46}},
         {{-110, 670, 122}, {-290, 700, 126}, {-450, 755, 125}, {-600, 822, 112}, {-780, 898, 74}, {-895, 955, 34}},
         {{-110, 650, 0}, {-290, 670, 0}, {-450, 715, 0}, {-600, 785, 0}, {-780, 872, 0}, {-890, 945, 0}}},
        {PAINT, PAINT, PAINT, PLASTIC},
        {1, 2, 3}}.Capped();
    const Mesh skin = tail.Sheet();
    // The plastic decal reaches past the front edge of the skin, x -100 against -110, so no strip
    // of paint is left there. The hanger starts at y 885, above the underside at 872, which hides
    // its root.
    return (skin + Decal(skin, {{-480, 822}, {-860, 962}, {-860, 975}, {-560, 890}}, ACCENT) +
            Decal(skin, {{-100, 790}, {-400, 790}, {-330, 640}, {-100, 640}}, PLASTIC) +
            Tube(tail.Trace({{4.2f, 2.6f}, {5, 2.4f}, {6, 2.4f}}), 8, TAIL_LAMP))
               .Paired() +
           PlateHanger({-790, 885, 0}, {-985, 790, 0});
}

} // namespace

Mesh SportsBody(const Layout& aBike) {
    // The mirror feet are fixed points on the cowl, between its first two rows, so they need the
    // same change when the nose is reshaped.
    return Nose() + Fairing() + Tank(aBike) + Tail() + FrontMudguard(aBike, PAINT) + Fork(aBike) + InlineEngine(aBike) +
           TwinSparFrame(aBike, FRAME) + MonoshockRear(aBike, FRAME) + ClipOns(aBike) + Display(aBike.Dash, 140) +
           Mirrors({665, 915, 160}, {625, 985, 280}, PAINT);
}

} // namespace Orvex::Sample::Bikes
