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
    const Patch mask{{{{600, 968, 0}, {590, 966, 45}, {555, 958, 85}, {495, 945, 100}},
                      {{680, 905, 0}, {662, 906, 55}, {612, 912, 110}, {510, 905, 136}},
                      {{722, 845, 0}, {700, 854, 58}, {638, 880, 118}, {520, 875, 140}},
                      {{702, 840, 0}, {683, 848, 54}, {628, 873, 111}, {520, 871, 137}},
                      {{696, 762, 0}, {678, 768, 48}, {626, 812, 106}, {522, 855, 136}},
                      {{714, 752, 0}, {690, 758, 52}, {630, 800, 114}, {524, 846, 140}},
                      {{668, 712, 0}, {654, 715, 38}, {610, 742, 82}, {540, 790, 112}},
                      {{540, 725, 0}, {540, 725, 30}, {535, 735, 60}, {520, 770, 80}}},
                     {PAINT, PAINT, PLASTIC, GLOSS, PLASTIC, PLASTIC},
                     {1, 2, 3, 4, 5, 6}};
    return (mask.Panel(PLASTIC) + LampUnit(mask, 3, 0.22f, 2.3f, {1.05f}, 23) +
            TopDecal(mask.Sheet(), {{725, -1}, {710, 18}, {580, 40}, {580, -1}}, ACCENT))
               .Paired() +
           Box({545, 850, 0}, {90, 190, 150}, 20, PLASTIC) + Indicators({530, 810, 115});
}

Mesh Tank(const Layout& aBike) {
    const Patch tank{
        {{{372, 890, 0}, {315, 985, 0}, {160, 1015, 0}, {20, 990, 0}, {-68, 918, 0}, {-125, 815, 0}},
         {{372, 888, 45}, {310, 978, 75}, {160, 1003, 95}, {25, 978, 82}, {-60, 910, 58}, {-120, 813, 48}},
         {{378, 860, 80}, {312, 915, 165}, {170, 942, 198}, {40, 926, 160}, {-45, 876, 105}, {-112, 806, 85}},
         {{382, 825, 85}, {315, 845, 172}, {175, 848, 180}, {45, 838, 136}, {-45, 818, 110}, {-118, 778, 105}},
         {{380, 790, 75}, {310, 780, 135}, {170, 760, 138}, {40, 715, 132}, {-50, 680, 128}, {-140, 650, 118}}},
        {PAINT, PAINT, PAINT, PLASTIC},
        {1, 2, 3}};
    const Mesh skin = tank.Sheet();
    return (skin + TopDecal(skin, {{390, -1}, {390, 52}, {-55, 26}, {-55, -1}}, ACCENT)).Paired() +
           FillerCap(aBike.TankTop);
}

Mesh Shrouds() {
    const Patch shroud{{{{455, 872, 152}, {370, 905, 172}, {255, 915, 196}, {110, 895, 176}},
                        {{545, 775, 192}, {420, 822, 232}, {280, 845, 230}, {70, 858, 156}},
                        {{490, 690, 198}, {410, 725, 226}, {300, 772, 212}, {150, 815, 176}}},
                       {PAINT, ACCENT},
                       {1}};
    const Patch radiatorCover{{{{475, 730, 190}, {410, 740, 210}, {350, 750, 200}},
                               {{462, 600, 192}, {405, 600, 216}, {352, 620, 204}},
                               {{410, 445, 180}, {380, 440, 196}, {350, 470, 190}}},
                              {PLASTIC},
                              {},
                              {1}};
    const Mesh skin = shroud.Sheet();
    return (shroud.Panel(PLASTIC, 22) + radiatorCover.Panel(PLASTIC)).Paired() +
           NameOnBothSides(skin, {300, 872}, 26, -8, WHITE);
}

Mesh Tail() {
    const Patch tail = Patch{
        {{{-110, 765, 0}, {-300, 770, 0}, {-460, 840, 0}, {-580, 905, 0}, {-740, 948, 0}, {-860, 980, 0}},
         {{-110, 772, 100}, {-300, 775, 140}, {-455, 835, 132}, {-580, 902, 104}, {-740, 945, 72}, {-852, 976, 30}},
         {{-110, 742, 120}, {-300, 748, 152}, {-465, 798, 158}, {-600, 862, 140}, {-750, 920, 98}, {-838, 958, 48}},
         {{-110, 690, 118}, {-290, 700, 122}, {-450, 755, 118}, {-595, 822, 102}, {-740, 885, 70}, {-822, 932, 36}},
         {{-110, 660, 0}, {-290, 672, 0}, {-450, 718, 0}, {-595, 790, 0}, {-740, 862, 0}, {-818, 922, 0}}},
        {PLASTIC, PAINT, PAINT, PLASTIC},
        {1, 2, 3}}.Capped();
    const Mesh skin = tail.Sheet();
    return (skin + Decal(skin, {{-100, 800}, {-330, 800}, {-420, 700}, {-100, 640}}, PLASTIC) +
            Decal(skin, {{-500, 795}, {-760, 905}, {-760, 918}, {-520, 815}}, ACCENT) +
            Tube(tail.Trace({{4.2f, 2.6f}, {5, 2.4f}, {6, 2.4f}}), 8, TAIL_LAMP))
               .Paired() +
           PlateHanger({-740, 875, 0}, {-965, 780, 0});
}

} // namespace

Mesh NakedBody(const Layout& aBike) {
    return Mask() + Tank(aBike) + Shrouds() + Tail() + FrontMudguard(aBike, PAINT) + Fork(aBike) + InlineEngine(aBike) +
           TrellisFrame(aBike, PAINT) + MonoshockRear(aBike, ALLOY) + Handlebar(aBike, FRAME) +
           Display(aBike.Dash, 130) + Mirrors(MirrorFoot(aBike), {425, 1155, 298}, PLASTIC);
}

} // namespace Orvex::Sample::Bikes
