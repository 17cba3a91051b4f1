/*
 * Models the naked bike: a small lamp mask, tank, radiator shrouds and a short tail, joined to the
 * shared running gear. The panels are point grids in the bike's coordinates, drawn for one side
 * and mirrored by Paired, while parts that sit on the centre line are added afterwards. Mask,
 * Shrouds and Tail are fixed shapes that ignore the layout. Fork, engine, frame, controls and
 * filler cap are placed from it, so a changed layout calls for a check of the panels around them.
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

Mesh Mask() {
    // Rows go from the top edge down and start on z = 0. The fourth and fifth form the sunk GLOSS
    // band: at the centre it drops from y 807 to 742 and lies 16 behind the lip above and 12
    // behind the lip below.
    const Patch mask{{{{600, 962, 0}, {594, 961, 28}, {572, 956, 70}, {535, 948, 92}, {490, 940, 96}},
                      {{672, 898, 0}, {660, 902, 30}, {625, 912, 84}, {575, 916, 116}, {500, 905, 130}},
                      {{726, 812, 0}, {712, 822, 28}, {660, 862, 88}, {592, 888, 126}, {500, 876, 140}},
                      {{710, 807, 0}, {698, 816, 26}, {648, 855, 82}, {590, 885, 123}, {500, 875, 139}},
                      {{692, 742, 0}, {684, 746, 32}, {636, 812, 88}, {588, 878, 124}, {500, 872, 140}},
                      {{704, 730, 0}, {694, 735, 38}, {642, 800, 98}, {586, 868, 130}, {502, 868, 141}},
                      {{664, 700, 0}, {656, 704, 30}, {606, 752, 84}, {560, 800, 116}, {520, 820, 122}},
                      {{545, 725, 0}, {545, 725, 24}, {540, 740, 56}, {525, 770, 76}, {505, 800, 80}}},
                     {PAINT, PAINT, PLASTIC, GLOSS, PLASTIC, FRAME, PLASTIC},
                     {1, 2, 3, 4, 5, 6},
                     {1, 2}};
    // The 3 is the place of GLOSS in the mask's materials, counted from 0, and has to change if a
    // band is added before it. The lamp modules at heights 786 and 762 must stay between 807 and
    // 742 to sit in that band. They are centred, so they are added after Paired.
    return (mask.Panel(PLASTIC) + RunningLight(mask, 3, 1.05f, 2.8f) +
            TopDecal(mask.Sheet(), {{730, -1}, {730, 12}, {580, 28}, {580, -1}}, ACCENT))
               .Paired() +
           LampModule({700, 786, 0}, 42, 12) + LampModule({696, 762, 0}, 34, 12) +
           Projector({658, 812, 66}, 13).Paired() + Box({545, 850, 0}, {90, 190, 150}, 20, PLASTIC) +
           Indicators({530, 810, 115});
}

Mesh Tank(const Layout& aBike) {
    // Begins on the centre line but ends at z 75 to 138, so the underside is open. The top row is
    // fixed, whereas the filler cap goes wherever TankTop is.
    const Patch tank{
        {{{372, 890, 0}, {315, 985, 0}, {160, 1015, 0}, {20, 990, 0}, {-68, 918, 0}, {-125, 815, 0}},
         {{372, 888, 45}, {310, 978, 75}, {160, 1003, 95}, {25, 978, 82}, {-60, 910, 58}, {-120, 813, 48}},
         {{378, 860, 80}, {312, 915, 165}, {170, 942, 198}, {40, 926, 160}, {-45, 876, 105}, {-112, 806, 85}},
         {{382, 825, 85}, {315, 845, 172}, {175, 848, 180}, {45, 838, 136}, {-45, 818, 110}, {-118, 778, 105}},
         {{380, 790, 75}, {310, 780, 135}, {170, 760, 138}, {40, 715, 132}, {-50, 680, 128}, {-140, 650, 118}}},
        {PAINT, PAINT, PAINT, PLASTIC},
        {1, 2, 3}};
    const Mesh skin = tank.Sheet();
    // The stripe is given as x and z seen from above. It runs past the front edge, narrows from 52
    // to 26 and ends at -55, short of the tank's back; the -1 makes the two halves overlap.
    return (skin + TopDecal(skin, {{390, -1}, {390, 52}, {-55, 26}, {-55, -1}}, ACCENT)).Paired() +
           FillerCap(aBike.TankTop);
}

Mesh Shrouds() {
    const Patch shroud{{{{455, 872, 152}, {370, 905, 172}, {255, 915, 196}, {110, 895, 176}},
                        {{545, 775, 192}, {420, 822, 232}, {280, 845, 230}, {70, 858, 156}},
                        {{490, 690, 198}, {410, 725, 226}, {300, 772, 212}, {150, 815, 176}}},
                       {PAINT, ACCENT},
                       {1}};
    const Patch radiatorCover{{{{470, 730, 190}, {415, 740, 208}, {365, 750, 202}},
                               {{452, 610, 192}, {410, 600, 212}, {372, 620, 204}},
                               {{408, 445, 186}, {385, 440, 198}, {358, 470, 192}}},
                              {ALLOY},
                              {1},
                              {1}};
    const Mesh skin = shroud.Sheet();
    // The bolts are set by hand on the cover's surface. At height 500 the middle column lies
    // between z 212 at 600 and 198 at 440, which gives about 203, the depth used. Reshaping the
    // cover without moving them would bury them or leave them floating.
    return (shroud.Panel(PLASTIC, 22) + radiatorCover.Panel(PLASTIC) + Bolt({404, 660, 211}) + Bolt({388, 500, 203}))
               .Paired() +
           NameOnBothSides(skin, {300, 872}, 26, -8, ACCENT);
}

Mesh Tail() {
    // The first and last rows lie on z = 0, so the paired halves close above and below, and Capped
    // deals with the ends. It has to come before Sheet and Trace, which are both read from the
    // result.
    const Patch tail = Patch{
        {{{-110, 765, 0}, {-300, 770, 0}, {-460, 840, 0}, {-580, 905, 0}, {-740, 948, 0}, {-860, 980, 0}},
         {{-110, 772, 100}, {-300, 775, 140}, {-455, 835, 132}, {-580, 902, 104}, {-740, 945, 72}, {-852, 976, 30}},
         {{-110, 742, 120}, {-300, 748, 152}, {-465, 798, 158}, {-600, 862, 140}, {-750, 920, 98}, {-838, 958, 48}},
         {{-110, 690, 118}, {-290, 700, 122}, {-450, 755, 118}, {-595, 822, 102}, {-740, 885, 70}, {-822, 932, 36}},
         {{-110, 660, 0}, {-290, 672, 0}, {-450, 718, 0}, {-595, 790, 0}, {-740, 862, 0}, {-818, 922, 0}}},
        {PLASTIC, PAINT, PAINT, PLASTIC},
        {1, 2, 3}}.Capped();
    const Mesh skin = tail.Sheet();
    // The lamp tube follows the tail's surface through Trace, so it moves with the grid, while the
    // two decals keep their own x and y and need moving by hand.
    return (skin + Decal(skin, {{-100, 800}, {-330, 800}, {-420, 700}, {-100, 640}}, PLASTIC) +
            Decal(skin, {{-500, 795}, {-760, 905}, {-760, 918}, {-520, 815}}, ACCENT) +
            Tube(tail.Trace({{4.2f, 2.6f}, {5, 2.4f}, {6, 2.4f}}), 8, TAIL_LAMP))
               .Paired() +
           PlateHanger({-740, 875, 0}, {-965, 780, 0});
}

} // namespace

// Mask, Shrouds and Tail bring their own place with them; the remaining parts need the layout's
// mounts, and the mirrors join a foot from the layout to a fixed outer point.
Mesh NakedBody(const Layout& aBike) {
    return Mask() + Tank(aBike) + Shrouds() + Tail() + FrontMudguard(aBike, PAINT) + Fork(aBike) + InlineEngine(aBike) +
           TrellisFrame(aBike, PAINT) + MonoshockRear(aBike, ALLOY) + Handlebar(aBike, FRAME) +
           Display(aBike.Dash, 130) + Mirrors(MirrorFoot(aBike), {425, 1155, 298}, PLASTIC);
}

} // namespace Orvex::Sample::Bikes
