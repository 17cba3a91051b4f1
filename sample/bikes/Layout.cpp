/*
 * Holds the measurements of the six body styles and finds the set for a given style. Lengths are
 * life-size millimetres, with x ahead, y up from the ground and z to the right; components,
 * accessories and camera views all take their points from here, so a changed number moves each of
 * them. Scale is applied later and is not worked into these figures. The sets contain vectors and
 * are filled at program start, so LayoutOf is not for use while globals in other source files are
 * being initialised.
 */
#include "sample/bikes/Layout.h"

#include <algorithm>

namespace Orvex::Sample::Bikes {
namespace {

// Rack and FogMount are not set here, and OfferedShapes gives this style neither a rack nor fog
// lamps. Offering one of them means setting its point first. The same bond between points and
// offers holds for the sets below.
const Layout SPORTS{
    .Style = BodyStyle::Sports,
    .Scale = 1,
    .Front = {710, 300, 224, 120},
    .Rear = {-710, 320, 224, 190},
    .Cylinders = 4,
    .Tyres = Tread::Road,
    .Wheels = Spokes::Forked,
    .Rake = 24,
    .ClampHeight = 885,
    .Pivot = {-140, 440, 0},
    .Grip = {418, 858, 205},
    .GripEnd = {366, 842, 332},
    .Dash = {560, 955, 0},
    .Headlamp = {840, 770, 0},
    .TankTop = {170, 975, 0},
    .TailMount = {-560, 800, 95},
    .Slider = {250, 560, 285},
    .Seat =
        {{-75, 868, 70, 60}, {-160, 838, 112, 62}, {-300, 838, 150, 62}, {-420, 872, 138, 52}, {-475, 895, 105, 40}},
    .Pillion = {{-545, 950, 88, 45}, {-600, 972, 92, 45}, {-700, 987, 78, 42}, {-790, 996, 52, 34}},
    .Screen = {{{775, 912, 0}, {745, 920, 70}, {660, 940, 128}, {530, 958, 160}},
               {{520, 1105, 0}, {510, 1094, 60}, {495, 1052, 118}, {490, 975, 160}}},
    .Silencer = {{-330, 265, 160}, {-700, 470, 205}, 62, {-440, 570, 150}},
};

// Scale also limits the width: at 0.9 HalfWidth is 349 / 0.9, about 388, and the grips end at 372.
// A larger Scale or wider bars must keep that margin. The tyre radii differ, 352 and 338, but each
// axle sits at its own radius, so both wheels still touch the ground.
const Layout ADVENTURE{
    .Style = BodyStyle::Adventure,
    .Scale = 0.9f,
    .Front = {780, 352, 270, 100},
    .Rear = {-780, 338, 234, 155},
    .Cylinders = 3,
    .Tyres = Tread::Blocks,
    .Wheels = Spokes::Wire,
    .Rake = 27,
    .ClampHeight = 1030,
    .Pivot = {-150, 500, 0},
    .Grip = {355, 1145, 242},
    .GripEnd = {315, 1148, 372},
    .Dash = {560, 1170, 0},
    .Headlamp = {790, 1020, 0},
    .TankTop = {160, 1085, 0},
    .Rack = {-975, 1000, 0},
    .TailMount = {-720, 870, 115},
    .FogMount = {470, 730, 215},
    .Seat =
        {{-40, 960, 70, 70}, {-140, 895, 115, 80}, {-300, 885, 160, 80}, {-440, 912, 160, 70}, {-500, 940, 140, 70}},
    .Pillion = {{-490, 950, 140, 70}, {-560, 970, 145, 72}, {-720, 982, 128, 62}, {-830, 988, 100, 50}},
    .Screen = {{{775, 1105, 0}, {758, 1105, 60}, {710, 1105, 112}, {630, 1120, 150}},
               {{625, 1372, 0}, {615, 1368, 52}, {592, 1350, 100}, {572, 1285, 140}}},
    .Silencer = {{-420, 370, 165}, {-880, 560, 190}, 66, {-560, 720, 125}},
};

// The final true in Silencer asks for a second one on the left; its points are still given for the
// right side only. No Slider is set, as frame sliders are not offered.
const Layout TOURER{
    .Style = BodyStyle::Tourer,
    .Scale = 0.92f,
    .Front = {755, 300, 224, 120},
    .Rear = {-755, 316, 224, 180},
    .Cylinders = 4,
    .Tyres = Tread::Road,
    .Wheels = Spokes::Swirl,
    .Rake = 26,
    .ClampHeight = 930,
    .Pivot = {-160, 440, 0},
    .Grip = {320, 1055, 238},
    .GripEnd = {262, 1050, 362},
    .Dash = {560, 1055, 0},
    .Headlamp = {920, 840, 0},
    .TankTop = {150, 1010, 0},
    .Rack = {-965, 965, 0},
    .TailMount = {-720, 790, 140},
    .FogMount = {540, 590, 235},
    .Seat =
        {{-60, 885, 80, 75}, {-160, 825, 130, 85}, {-320, 812, 185, 85}, {-450, 850, 188, 95}, {-505, 895, 165, 110}},
    .Pillion = {{-490, 900, 165, 100}, {-570, 912, 180, 100}, {-730, 920, 168, 85}, {-835, 950, 125, 80}},
    .Screen = {{{815, 1010, 0}, {790, 1014, 90}, {715, 1030, 170}, {600, 1060, 218}},
               {{560, 1335, 0}, {548, 1328, 78}, {522, 1295, 150}, {505, 1190, 208}}},
    .Silencer = {{-380, 255, 170}, {-930, 400, 205}, 66, {-520, 520, 150}, true},
};

// HasScreen is false for this style, yet Screen is filled in, because the tall and tinted screens
// are offered for every style and need their edges.
const Layout NAKED{
    .Style = BodyStyle::Naked,
    .Scale = 0.94f,
    .Front = {720, 300, 224, 120},
    .Rear = {-720, 318, 224, 185},
    .Cylinders = 3,
    .Tyres = Tread::Road,
    .Wheels = Spokes::Twin,
    .Rake = 24.5f,
    .ClampHeight = 925,
    .Pivot = {-140, 440, 0},
    .Grip = {385, 1015, 230},
    .GripEnd = {348, 1020, 355},
    .Dash = {520, 1005, 0},
    .Headlamp = {670, 830, 0},
    .TankTop = {160, 1015, 0},
    .Rack = {-920, 1010, 0},
    .TailMount = {-620, 840, 85},
    .Slider = {230, 585, 265},
    .Seat =
        {{-65, 890, 68, 65}, {-160, 838, 112, 66}, {-300, 832, 150, 66}, {-420, 868, 142, 58}, {-490, 910, 112, 52}},
    .Pillion = {{-490, 922, 106, 52}, {-560, 948, 104, 50}, {-680, 968, 86, 44}, {-770, 980, 56, 34}},
    .Screen = {{{655, 935, 0}, {642, 935, 42}, {610, 938, 80}, {560, 945, 105}},
               {{560, 1095, 0}, {553, 1090, 40}, {540, 1070, 78}, {528, 1010, 108}}},
    .Silencer = {{-310, 255, 160}, {-620, 395, 205}, 64, {-420, 560, 150}},
};

// FogMount lies only 70 from the middle. AuxiliaryLamps takes a value under 100 as a sign to set
// the lamps further out on their brackets.
const Layout SCRAMBLER{
    .Style = BodyStyle::Scrambler,
    .Scale = 0.93f,
    .Front = {740, 336, 246, 112},
    .Rear = {-740, 324, 224, 150},
    .Cylinders = 2,
    .Tyres = Tread::Blocks,
    .Wheels = Spokes::Wire,
    .Rake = 26,
    .ClampHeight = 965,
    .Pivot = {-190, 430, 0},
    .Grip = {345, 1085, 232},
    .GripEnd = {298, 1085, 358},
    .Dash = {495, 1025, 0},
    .Headlamp = {640, 885, 0},
    .TankTop = {140, 985, 0},
    .Rack = {-960, 865, 0},
    .TailMount = {-720, 755, 118},
    .FogMount = {375, 640, 70},
    .Seat =
        {{-120, 868, 85, 85}, {-200, 850, 118, 82}, {-330, 845, 138, 80}, {-450, 850, 140, 82}, {-545, 857, 138, 86}},
    .Pillion = {{-530, 857, 138, 86}, {-620, 864, 136, 92}, {-740, 870, 126, 96}, {-830, 864, 95, 88}},
    .Screen = {{{620, 985, 0}, {610, 978, 48}, {585, 958, 92}, {548, 930, 125}},
               {{540, 1150, 0}, {534, 1143, 48}, {520, 1115, 92}, {508, 1040, 130}}},
    .Silencer = {{-380, 265, 185}, {-880, 420, 215}, 52, {-520, 500, 150}, true},
};

// There is no TankTop or Slider, and neither a tank bag nor frame sliders are offered. ClampHeight
// is far below the grips here, so code that wants the height of the handlebar cannot rely on it
// alone.
const Layout SCOOTER{
    .Style = BodyStyle::Scooter,
    .Scale = 0.96f,
    .Front = {680, 262, 176, 120},
    .Rear = {-660, 266, 176, 140},
    .Cylinders = 1,
    .Tyres = Tread::Road,
    .Wheels = Spokes::Swirl,
    .Rake = 26,
    .ClampHeight = 600,
    .Pivot = {-200, 270, 0},
    .Grip = {295, 1045, 222},
    .GripEnd = {262, 1040, 346},
    .Dash = {312, 1124, 0},
    .Headlamp = {700, 740, 0},
    .Rack = {-925, 885, 0},
    .TailMount = {-760, 770, 120},
    .FogMount = {470, 560, 190},
    .Seat =
        {{-20, 775, 85, 65}, {-100, 800, 138, 85}, {-260, 792, 178, 80}, {-390, 808, 182, 80}, {-455, 842, 172, 95}},
    .Pillion = {{-440, 848, 172, 95}, {-520, 862, 172, 92}, {-680, 868, 148, 76}, {-790, 866, 98, 58}},
    .Screen = {{{445, 1075, 0}, {432, 1075, 55}, {402, 1075, 108}, {360, 1078, 150}},
               {{375, 1245, 0}, {366, 1240, 55}, {346, 1222, 108}, {322, 1160, 158}}},
    .Silencer = {{-440, 255, 160}, {-850, 350, 180}, 60, {-560, 400, 110}},
};

} // namespace

// Rake is measured in degrees from the vertical, and the line leans back as it rises. For the
// sports bike at its clamp, x is 710 - (885 - 300) * tan(24), about 450; at the height of the axle
// it is Front.X itself.
Vec3 Layout::ForkAt(float aHeight, float aZ) const {
    return {Front.X - (aHeight - Front.Radius) * std::tan(glm::radians(Rake)), aHeight, aZ};
}

// Tells whether a screen is standard, not whether Screen holds data. StandardParts and
// ReplacedParts both rely on it, so a screen is only replaced where one was fitted.
bool Layout::HasScreen() const {
    return Style == BodyStyle::Sports || Style == BodyStyle::Adventure || Style == BodyStyle::Tourer;
}

const Layout& LayoutOf(BodyStyle aStyle) {
    // Pointers keep the search from copying whole layouts, and the returned reference stays valid
    // until the program ends.
    const std::array layouts{&SPORTS, &ADVENTURE, &TOURER, &NAKED, &SCRAMBLER, &SCOOTER};
    // The first star gives the pointer found, the second the layout. The result is not compared
    // with the end, so a new BodyStyle needs its entry in the array above.
    return **std::ranges::find(layouts, aStyle, &Layout::Style);
}

} // namespace Orvex::Sample::Bikes
