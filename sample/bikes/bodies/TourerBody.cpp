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
    const Patch cowl{{{{812, 1016, 0}, {788, 1019, 90}, {714, 1033, 172}, {590, 1060, 225}, {460, 1035, 252}},
                      {{900, 942, 0}, {870, 947, 105}, {780, 967, 210}, {630, 992, 280}, {430, 980, 292}},
                      {{968, 862, 0}, {936, 870, 100}, {840, 902, 215}, {680, 942, 294}, {410, 925, 304}},
                      {{942, 857, 0}, {914, 864, 95}, {826, 894, 206}, {675, 936, 287}, {410, 923, 301}},
                      {{938, 796, 0}, {908, 792, 95}, {816, 812, 206}, {672, 900, 289}, {410, 916, 301}},
                      {{962, 788, 0}, {928, 782, 100}, {828, 798, 217}, {675, 880, 299}, {408, 908, 305}},
                      {{905, 712, 0}, {872, 710, 95}, {780, 720, 200}, {640, 770, 280}, {400, 820, 292}},
                      {{620, 690, 0}, {620, 690, 60}, {610, 690, 140}, {560, 710, 210}, {420, 780, 250}}},
                     {PAINT, PAINT, PLASTIC, GLOSS, CHROME, PAINT, PLASTIC},
                     {1, 2, 3, 4, 5, 6}};
    const Patch cockpit{{{{805, 1010, 0}, {708, 1027, 168}, {588, 1054, 221}, {460, 1030, 248}},
                         {{560, 1010, 0}, {545, 1005, 130}, {490, 995, 195}, {410, 975, 268}},
                         {{510, 860, 0}, {490, 860, 140}, {400, 880, 170}, {300, 890, 200}}},
                        {PLASTIC},
                        {1}};
    return (cowl.Panel(PLASTIC, 18) + cockpit.Panel(PLASTIC) + LampUnit(cowl, 3, 0.4f, 2.9f, {0.85f, 1.3f, 1.75f}, 22) +
            TopDecal(cowl.Sheet(), {{945, -1}, {930, 50}, {780, 110}, {780, -1}}, GLOSS))
        .Paired();
}

Mesh Fairing() {
    const Patch upper{{{{690, 830, 272}, {540, 895, 303}, {360, 900, 280}, {120, 860, 196}},
                       {{790, 718, 190}, {600, 760, 300}, {370, 775, 304}, {40, 770, 184}},
                       {{640, 645, 200}, {540, 630, 268}, {370, 630, 282}, {150, 665, 222}},
                       {{520, 520, 190}, {470, 480, 228}, {380, 470, 246}, {270, 500, 236}}},
                      {PAINT, PAINT, ACCENT},
                      {1, 2}};
    const Patch lower{{{{490, 520, 185}, {370, 520, 228}, {260, 520, 224}, {170, 560, 200}, {60, 640, 180}},
                       {{425, 350, 155}, {330, 340, 212}, {200, 320, 222}, {60, 295, 214}, {-140, 280, 185}},
                       {{420, 230, 128}, {320, 225, 192}, {180, 220, 208}, {20, 215, 204}, {-240, 205, 160}},
                       {{445, 135, 70}, {320, 124, 135}, {170, 122, 160}, {0, 124, 158}, {-220, 140, 130}},
                       {{450, 126, 0}, {320, 116, 0}, {170, 116, 0}, {0, 118, 0}, {-220, 136, 0}}},
                      {PLASTIC, ACCENT, PLASTIC},
                      {1, 2, 3}};
    const Mesh skin = upper.Sheet();
    Mesh side = upper.Panel(PLASTIC, 18) + lower.Panel(PLASTIC) + Roundel(skin, {450, 830}, 30) +
                Decal(skin, {{520, 738}, {170, 748}, {220, 682}, {440, 660}}, CAVITY);
    for (const float v : {1.3f, 1.55f})
        side += Tube(upper.Trace({{1.45f, v}, {2.55f, v}}), 5, ALLOY);
    return side.Paired() + NameOnBothSides(skin, {400, 570}, 30, 0, PAINT);
}

Mesh Tank(const Layout& aBike) {
    const Patch tank{
        {{{375, 900, 0}, {315, 985, 0}, {150, 1010, 0}, {10, 985, 0}, {-70, 910, 0}, {-125, 800, 0}},
         {{375, 898, 50}, {310, 978, 88}, {150, 1000, 105}, {15, 975, 90}, {-62, 902, 65}, {-120, 798, 55}},
         {{380, 875, 110}, {310, 925, 185}, {160, 938, 200}, {30, 918, 168}, {-48, 868, 116}, {-112, 790, 95}},
         {{385, 830, 130}, {315, 840, 205}, {165, 835, 198}, {35, 825, 158}, {-48, 800, 130}, {-118, 760, 118}},
         {{385, 780, 120}, {310, 770, 180}, {165, 740, 172}, {35, 700, 158}, {-55, 665, 142}, {-160, 630, 128}}},
        {ACCENT, PAINT, PAINT, PLASTIC},
        {1, 3}};
    return tank.Sheet().Paired() + FillerCap(aBike.TankTop);
}

Mesh Tail() {
    const Patch tail = Patch{
        {{{-110, 740, 0}, {-320, 730, 0}, {-520, 800, 0}, {-730, 840, 0}, {-880, 910, 0}, {-1040, 920, 0}},
         {{-110, 752, 120}, {-320, 735, 178}, {-520, 805, 172}, {-730, 842, 166}, {-880, 900, 128}, {-1028, 912, 78}},
         {{-110, 710, 138}, {-320, 695, 188}, {-520, 745, 194}, {-730, 795, 188}, {-890, 846, 156}, {-1035, 872, 98}},
         {{-110, 620, 134}, {-310, 600, 150}, {-500, 655, 160}, {-720, 720, 150}, {-870, 775, 126}, {-1005, 815, 80}},
         {{-110, 620, 0}, {-310, 630, 0}, {-500, 670, 0}, {-720, 715, 0}, {-870, 762, 0}, {-1000, 805, 0}}},
        {PAINT, PAINT, ACCENT, PLASTIC},
        {2, 3}}.Capped();
    return (tail.Sheet() + Tube(tail.Trace({{4.2f, 2.15f}, {5, 2.2f}, {6, 2.2f}}), 12, TAIL_LAMP) +
            Tube(Bent({{-590, 800, 170}, {-640, 870, 195}, {-850, 925, 170}, {-900, 900, 105}}, 45), 12, ALLOY))
               .Paired() +
           PlateHanger({-930, 800, 0}, {-1070, 710, 0});
}

} // namespace

Mesh TourerBody(const Layout& aBike) {
    return Nose() + Fairing() + Tank(aBike) + Tail() + FrontMudguard(aBike, PAINT) + Fork(aBike) + InlineEngine(aBike) +
           TwinSparFrame(aBike, FRAME) + MonoshockRear(aBike, FRAME) + Handlebar(aBike, ALLOY) +
           Display(aBike.Dash, 200) + Mirrors({610, 1020, 235}, {575, 1085, 308}, PAINT);
}

} // namespace Orvex::Sample::Bikes
