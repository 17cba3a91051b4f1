#pragma once

#include "sample/bikes/BikeKinds.h"
#include "sample/geometry/Mesh.h"

namespace Orvex::Sample::Bikes {

using namespace Geometry;

enum class Tread { Road, Blocks };
enum class Spokes { Forked, Twin, Swirl, Wire };

struct WheelLayout {
    float X;
    float Radius; // over the tyre
    float RimRadius;
    float Width;

    Vec3 Axle() const { return {X, Radius, 0}; }
};

// A cross-section of a cushion. Cushions are listed from front to back.
struct SeatSection {
    float X;
    float Top;
    float HalfWidth;
    float Depth;
};

// The edges of the windscreen, each from the middle outwards.
struct ScreenLayout {
    Path Foot;
    Path Top;
};

struct SilencerLayout {
    Vec3 Inlet;
    Vec3 Outlet;
    float Radius;
    Vec3 Hanger;
    bool OnBothSides = false;
};

// The main dimensions of a bike, and the points that components and accessories are built to.
// Whatever is there twice is given on the right side.
struct Layout {
    BodyStyle Style;
    float Scale; // brings the life-size bike within the showroom's bounds
    WheelLayout Front;
    WheelLayout Rear;
    int Cylinders;
    Tread Tyres;
    Spokes Wheels;
    float Rake;
    float ClampHeight; // of the upper fork clamp
    Vec3 Pivot;        // of the swing arm
    Vec3 Grip;
    Vec3 GripEnd;
    Vec3 Dash;
    Vec3 Headlamp;
    Vec3 TankTop;
    Vec3 Rack;      // the middle of its platform
    Vec3 TailMount; // where luggage carriers are bolted on
    Vec3 FogMount;
    Vec3 Slider; // the outer end of a frame slider
    std::vector<SeatSection> Seat;
    std::vector<SeatSection> Pillion;
    ScreenLayout Screen;
    SilencerLayout Silencer;

    // The point at a height on the line through the front axle that the fork follows.
    Vec3 ForkAt(float aHeight, float aZ = 0) const;
    Vec3 Crankshaft() const { return Pivot + Vec3(250, -50, 0); }
    // How far from the middle anything may reach.
    float HalfWidth() const { return 349 / Scale; }
    bool HasScreen() const;
};

const Layout& LayoutOf(BodyStyle aStyle);

} // namespace Orvex::Sample::Bikes
