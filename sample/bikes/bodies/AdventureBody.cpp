/*
 * Models the bodywork of the adventure bike and joins it to the shared running gear in one mesh.
 * Each body panel is a grid of points given in the bike's own coordinates, mostly for the side
 * with positive z, and Paired adds the mirror image. Front, Shrouds and Tail take no layout, so
 * their points do not follow when the layout changes. The fork, engine, frame and controls do
 * receive it, and the two sets have to be kept in step by hand.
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

Mesh Front() {
    // Each row runs from the centre line out to the side, and its first point keeps z = 0 so that
    // the mirrored halves meet. The GLOSS band is sunk: at the centre it lies at x 826 to 828,
    // between lips at 842 and 846.
    const Patch face{{{{772, 1112, 0}, {764, 1112, 36}, {718, 1112, 104}, {650, 1120, 142}, {565, 1112, 158}},
                      {{842, 1040, 0}, {828, 1048, 34}, {762, 1076, 116}, {668, 1088, 162}, {535, 1062, 184}},
                      {{826, 1034, 0}, {812, 1041, 32}, {748, 1068, 109}, {666, 1085, 159}, {535, 1061, 183}},
                      {{828, 968, 0}, {814, 970, 34}, {752, 992, 114}, {664, 1078, 161}, {535, 1059, 184}},
                      {{846, 958, 0}, {830, 960, 38}, {762, 980, 125}, {662, 1068, 168}, {535, 1056, 186}},
                      {{845, 930, 0}, {828, 928, 40}, {745, 930, 126}, {640, 950, 178}, {500, 960, 196}}},
                     {PAINT, PLASTIC, GLOSS, PLASTIC, PAINT},
                     {1, 2, 3, 4},
                     {1, 2}};
    // The first and last rows both lie on z = 0, which closes the beak above and below once it is
    // paired.
    const Patch beak{{{{1000, 868, 0}, {925, 917, 0}, {820, 955, 0}, {700, 975, 0}},
                      {{990, 866, 34}, {915, 908, 64}, {810, 948, 96}, {670, 985, 150}},
                      {{974, 855, 54}, {908, 872, 94}, {790, 892, 138}, {610, 905, 212}},
                      {{964, 847, 44}, {892, 852, 76}, {770, 850, 112}, {600, 820, 165}},
                      {{976, 849, 0}, {892, 852, 0}, {770, 850, 0}, {600, 820, 0}}},
                     {PAINT, PAINT, PLASTIC},
                     {1, 2, 3}};
    const Patch cockpit{{{{765, 1106, 0}, {700, 1106, 112}, {560, 1104, 157}},
                         {{560, 1085, 0}, {545, 1075, 120}, {500, 1030, 185}},
                         {{540, 880, 0}, {520, 880, 140}, {400, 960, 205}}},
                        {PLASTIC},
                        {1}};
    // The 2 given to RunningLight is the place of GLOSS in the material list of face, counted from
    // 0, so a band added above it shifts this number. The stripe starts at z = -1 to overlap its
    // mirror image and leave no gap down the middle, and at x = 1035 to run off the tip at 1000.
    // The two lamp modules are centred and stay outside Paired; their heights, 1012 and 986, fall
    // within the sunk band between 1034 and 968.
    return (face.Panel(PLASTIC) + beak.Panel(PLASTIC) + cockpit.Panel(PLASTIC) + RunningLight(face, 2, 1.02f, 2.85f) +
            Projector({790, 1014, 76}, 22) +
            TopDecal(beak.Sheet(), {{1035, -1}, {1035, 12}, {820, 42}, {820, -1}}, ACCENT))
               .Paired() +
           LampModule({824, 1012, 0}, 46, 14) + LampModule({826, 986, 0}, 46, 14) + Indicators({585, 1030, 176});
}

Mesh Shrouds() {
    const Patch shroud{{{{660, 1000, 150}, {540, 1025, 196}, {380, 1012, 212}, {150, 975, 208}},
                        {{720, 915, 160}, {580, 922, 242}, {400, 910, 270}, {70, 900, 176}},
                        {{625, 815, 172}, {530, 790, 234}, {390, 778, 254}, {180, 825, 204}},
                        {{500, 660, 188}, {455, 610, 212}, {385, 610, 220}, {320, 690, 212}}},
                       {PAINT, ACCENT, FRAME},
                       {1, 2},
                       {2}};
    // This sheet is not added to the mesh: it is the surface on which gills, roundel and name are
    // laid, while the panel supplies the visible part.
    const Mesh skin = shroud.Sheet();
    // The name is kept out of Paired, since mirrored lettering would read backwards.
    return (shroud.Panel(PLASTIC, 20) + Gills(skin, {490, 735}, {-16, -36}, 110) + Roundel(skin, {470, 968}, 28))
               .Paired() +
           NameOnBothSides(skin, {410, 852}, 42, 1, PAINT);
}

Mesh Tank(const Layout& aBike) {
    // The last row stays off the centre line, so the tank is open underneath. The filler cap
    // follows TankTop but this surface is fixed, so moving one means moving the other.
    const Patch tank{
        {{{370, 990, 0}, {305, 1068, 0}, {160, 1085, 0}, {30, 1050, 0}, {-48, 972, 0}, {-105, 870, 0}},
         {{370, 988, 50}, {300, 1061, 85}, {160, 1075, 100}, {35, 1040, 85}, {-40, 964, 60}, {-100, 868, 50}},
         {{380, 960, 100}, {305, 1010, 180}, {165, 1015, 196}, {45, 985, 160}, {-30, 926, 112}, {-96, 858, 90}},
         {{390, 915, 110}, {310, 915, 200}, {165, 905, 198}, {45, 885, 152}, {-35, 860, 124}, {-105, 825, 112}},
         {{390, 840, 100}, {310, 830, 150}, {165, 805, 142}, {45, 770, 136}, {-45, 735, 130}, {-150, 700, 120}}},
        {PLASTIC, PAINT, PAINT, PLASTIC},
        {1, 2, 3}};
    return tank.Sheet().Paired() + FillerCap(aBike.TankTop);
}

Mesh Tail() {
    // Top and bottom rows lie on z = 0 and close the shell lengthwise, which leaves the two ends
    // to Capped. It is applied first so that Sheet and Trace work on the same surface.
    const Patch tail = Patch{
        {{{-100, 810, 0}, {-300, 808, 0}, {-500, 870, 0}, {-700, 920, 0}, {-860, 950, 0}, {-1010, 962, 0}},
         {{-100, 822, 106}, {-300, 812, 152}, {-500, 878, 142}, {-700, 922, 128}, {-860, 946, 98}, {-1002, 958, 55}},
         {{-100, 790, 124}, {-300, 778, 164}, {-500, 830, 168}, {-700, 884, 150}, {-860, 918, 116}, {-992, 936, 68}},
         {{-100, 715, 122}, {-290, 705, 130}, {-490, 765, 135}, {-700, 842, 118}, {-850, 882, 90}, {-975, 905, 55}},
         {{-100, 700, 0}, {-290, 700, 0}, {-490, 745, 0}, {-700, 815, 0}, {-850, 860, 0}, {-970, 895, 0}}},
        {PLASTIC, PAINT, ACCENT, PLASTIC},
        {1, 2, 3}}.Capped();
    const Mesh skin = tail.Sheet();
    // In Trace the first number runs along a row and the second across the rows, so 2.4 lies
    // between the third and fourth rows. Adding a row above them would move the lamp.
    return (skin + Decal(skin, {{-90, 850}, {-240, 850}, {-340, 690}, {-90, 690}}, PLASTIC) +
            Tube(tail.Trace({{4.5f, 2.5f}, {5, 2.4f}, {6, 2.4f}}), 11, TAIL_LAMP) +
            Tube(Bent({{-590, 880, 140}, {-640, 935, 178}, {-830, 965, 160}, {-880, 935, 95}}, 40), 12, FRAME))
               .Paired() +
           PlateHanger({-890, 885, 0}, {-1085, 790, 0});
}

} // namespace

// The mirrors' feet come from the layout but their outer ends are fixed points, so a large change
// of the handlebar stretches the stalks.
Mesh AdventureBody(const Layout& aBike) {
    return Front() + Shrouds() + Tank(aBike) + Tail() + FrontMudguard(aBike, PLASTIC) + Fork(aBike) +
           InlineEngine(aBike) + TrellisFrame(aBike, ACCENT) + MonoshockRear(aBike, ALLOY) + Handlebar(aBike, ALLOY) +
           Display(aBike.Dash, 160) + Mirrors(MirrorFoot(aBike), {395, 1305, 312}, PLASTIC);
}

} // namespace Orvex::Sample::Bikes
