/*
 * Builds the two looping close-ups as lists of moving pieces, each a mesh paired with a function
 * that gives its pose at a phase of the loop. Shapes are mostly modelled round the point they move
 * about, so the pose function alone can put them in place. In the engine the rod, piston, lobes
 * and valves of a cylinder share one lead angle, which keeps them in step. Shafts and disc make
 * whole turns per loop, so its end runs into its start.
 */
#include "sample/bikes/Exhibits.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/bikes/components/Wheels.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

constexpr float CRANK_HEIGHT = -150;
constexpr float CAM_HEIGHT = 185;
constexpr float THROW = 30;
constexpr float ROD_LENGTH = 125;
constexpr float BORE_SPACING = 92;

glm::quat Spin(float aAngle) {
    return glm::angleAxis(glm::radians(aAngle), Z_AXIS);
}

// The tooth count grows with the radius and is cut to a whole number: 21 gives 14 teeth, 39 gives
// 27.
Mesh Gear(float aRadius, float aZ) {
    const Mesh gear = Ring(aRadius - 10, aRadius, -5, 5, STEEL) +
                      Block({aRadius + 1, 0, 0}, {7, 4, 9}, STEEL).Repeated(static_cast<int>(aRadius * 0.7f)) +
                      Block({aRadius / 2, 0, 0}, {aRadius - 10, 9, 5}, BRASS).Repeated(5) + Bolt({0, 0, 5}, 10);
    return gear.Moved({0, 0, aZ});
}

// The origin is the middle of the gudgeon pin, where the small end of the connecting rod must meet
// it.
Mesh Piston() {
    Mesh piston = Lathe({{0, -20}, {37, -22}, {38, 26}, {34, 30}, {22, 28}, {0, 27}}, ALLOY) +
                  Rod({0, 0, -36}, {0, 0, 0}, 9, STEEL);
    for (const float z : {10.f, 16.f, 22.f})
        piston += Ring(36, 38.6f, z - 1, z + 1, ENGINE);
    // The brass pin is added after the piston is aimed upwards, so it stays along z, parallel to
    // the crankshaft.
    return piston.Aimed({}, Y_AXIS) + Rod({0, 0, -39}, {0, 0, 39}, 9, BRASS);
}

// The big end lies at the origin and the small end at ROD_LENGTH above it, so a pose can put it on
// the crank pin and then tilt it.
Mesh ConnectingRod() {
    return Ring(17, 27, -10, 10, TITANIUM) + Beam({{{0, 22, 0}, 15, 7}, {{0, ROD_LENGTH, 0}, 8, 6}}, TITANIUM) +
           Rod({-26, -16, 0}, {-26, 18, 0}, 5, STEEL) + Rod({26, -16, 0}, {26, 18, 0}, 5, STEEL);
}

// Drawn with the pin straight up. The journals reach 48 to either side, so at a spacing of 92
// neighbouring throws overlap by 4 and join into one shaft.
Mesh CrankThrow() {
    const Mesh web =
        Slab({{-22, THROW + 22}, {22, THROW + 22}, {26, 0}, {56, -22}, {30, -60}, {-30, -60}, {-56, -22}, {-26, 0}}, 12,
             28, 3, STEEL, 22) +
        Rod({0, 0, 26}, {0, 0, BORE_SPACING / 2 + 2}, 19, CHROME);
    return web.Paired() + Rod({0, THROW, -14}, {0, THROW, 14}, 17, CHROME);
}

// Two valves side by side, hanging from a camshaft at the origin.
Mesh Valves() {
    const Mesh valve =
        Lathe({{0, -124}, {14, -124}, {14, -121}, {4, -113}, {2.6f, -100}, {2.6f, -30}, {0, -30}}, CHROME) +
        Rod({0, 0, -34}, {0, 0, -15}, 13, ALLOY) + Coil({0, 0, -72}, {0, 0, -34}, 10, 2, 4, SIGNAL);
    // The offset of 17 puts each valve under the middle of a cam lobe, which spans 11 to 23.
    return valve.Aimed({0, 0, 17}, Y_AXIS).Paired();
}

Mesh TimingBelt(float aZ) {
    Path loop;
    const auto wrap = [&](Vec2 aCentre, float aRadius, float aFrom, float aTo) {
        for (const Vec2 point : Arc(aRadius, aFrom, aTo, 6))
            loop.emplace_back(aCentre + point, aZ);
    };
    // Each run leaves one pulley at the angle at which it meets the next (349 is the same as -11),
    // so the straight parts lie close to the tangents. The first point is repeated at the end to
    // close the loop.
    wrap({0, CRANK_HEIGHT}, 27, 191, 349);
    wrap({44, CAM_HEIGHT}, 45, -11, 90);
    wrap({-44, CAM_HEIGHT}, 45, 90, 191);
    loop.push_back(loop.front());
    return Tube(loop, 4, FRAME);
}

// One loop is the four strokes: two turns of the crankshaft and one of the camshafts.
std::vector<MovingPiece> WorkingEngine(int aCylinders) {
    std::vector<MovingPiece> pieces;
    const float end = BORE_SPACING * aCylinders / 2 + 22;
    const Mesh lobe = Slab({{-14, -12}, {14, -12}, {14, 8}, {0, 30}, {-14, 8}}, 11, 23, 1.5f, STEEL, 14).Paired();
    Mesh crankshaft = Rod({0, 0, end - 30}, {0, 0, end}, 15, CHROME).Paired() + Gear(21, end) + Gear(72, -end);
    std::array<Mesh, 2> camshafts;
    Mesh still = TimingBelt(end);
    for (int cylinder = 0; cylinder < aCylinders; ++cylinder) {
        const float z = BORE_SPACING * (cylinder - (aCylinders - 1) / 2.f);
        // The crank angle at which this cylinder fires. Four cylinders get 0, 540, 180 and 360, so
        // the outer two pistons rise together and the inner two oppose them; other counts fire in
        // order, three at 0, 240 and 480.
        const float lead = 720.f / aCylinders * (aCylinders == 4 ? std::array{0, 3, 1, 2}[cylinder] : cylinder);
        // The pin is at the top when 720 * aPhase equals the lead, and again one turn later. This
        // must match the crankshaft, whose throw is turned by the same lead and spun by the same
        // angle.
        const auto pin = [=](float aPhase) { return Polar(THROW, 90 + lead - 720 * aPhase); };
        // The tilt that brings the small end back to x = 0. THROW must stay below ROD_LENGTH, or
        // the arcsine has no value.
        const auto tilt = [=](float aPhase) { return std::asin(pin(aPhase).x / ROD_LENGTH); };
        still += Ring(40, 43, CRANK_HEIGHT + 85, CRANK_HEIGHT + 195, GLASS).Aimed({0, 0, z}, Y_AXIS);
        crankshaft += CrankThrow().Turned(lead).Moved({0, 0, z});
        pieces.push_back({ConnectingRod(), [=](float aPhase) {
                              return Pose{{pin(aPhase) + Vec2(0, CRANK_HEIGHT), z}, Spin(glm::degrees(tilt(aPhase)))};
                          }});
        // The gudgeon pin runs from -150 - 30 + 125 = -55 up to 5, inside the glass liner that
        // spans -65 to 45.
        pieces.push_back({Piston(), [=](float aPhase) {
                              return Pose{{0, CRANK_HEIGHT + pin(aPhase).y + ROD_LENGTH * std::cos(tilt(aPhase)), z}};
                          }});
        for (const int side : {0, 1}) {
            const float lean = side ? -12 : 12;
            // Halved because the camshafts turn at half the speed of the crankshaft. With a lead
            // of 0 the left valves open widest at phase 125/360 and the right ones at 235/360,
            // either side of the piston's top position at 0.5.
            const float nose = lead / 2 + (side ? 55 : -55);
            camshafts[side] += lobe.Turned(nose + lean).Moved({0, 0, z});
            pieces.push_back({Valves().Turned(lean), [=](float aPhase) {
                                  // Lift peaks at 24 - 14 = 10 when the lobe points down the
                                  // valve, and is held at 0 once the lobe is more than about 54
                                  // degrees away. The valve then slides along its own leaning
                                  // axis.
                                  const float lift = std::max(0.f, -Polar(24, nose - 360 * aPhase).x - 14);
                                  return Pose{{Vec2(side ? 44 : -44, CAM_HEIGHT) + Polar(lift, lean - 90), z}};
                              }});
        }
    }
    pieces.push_back({still, [](float) { return Pose{}; }});
    pieces.push_back({crankshaft, [](float aPhase) { return Pose{{0, CRANK_HEIGHT, 0}, Spin(-720 * aPhase)}; }});
    for (const int side : {0, 1}) {
        pieces.push_back(
            {camshafts[side] + Rod({0, 0, 15 - end}, {0, 0, end}, 10, CHROME) + Gear(39, end), [=](float aPhase) {
                 return Pose{{side ? 44 : -44, CAM_HEIGHT, 0}, Spin(-360 * aPhase)};
             }});
    }
    return pieces;
}

// The disc turns while the calliper opens out into its halves, pistons and pads, and closes again.
std::vector<MovingPiece> ExplodedBrake() {
    constexpr float RADIUS = 160;
    const Mesh hub = Lathe({{14, -30}, {40, -30}, {32, 0}, {24, 26}, {14, 26}, {14, -30}}, ALLOY);
    std::vector<MovingPiece> pieces{{BrakeDisc(RADIUS) + hub, [](float aPhase) {
                                         return Pose{{}, Spin(-360 * aPhase)};
                                     }}};
    const Mesh pad = Slab(Sector(RADIUS - 32, RADIUS, 16), 3, 7, 1, ENGINE, 6) +
                     Slab(Sector(RADIUS - 34, RADIUS + 4, 17), 7, 10, 1, BRASS, 6);
    Mesh pistons;
    for (const float angle : {-9.f, 9.f})
        pistons += Rod({Polar(RADIUS - 13, angle), 10}, {Polar(RADIUS - 13, angle), 24}, 16, CHROME);
    Mesh calliper = CalliperHalf(RADIUS);
    // CALLIPER follows the trim, and an exhibit is built without one, so these triangles take a
    // finish that is the same on every bike.
    for (Triangle& triangle : calliper.Triangles) {
        if (triangle.Material == CALLIPER)
            triangle.Material = SIGNAL;
    }
    // Travel grows from the inside out, so pads, pistons and calliper keep their order and never
    // pass through each other.
    const std::array<std::pair<Mesh, float>, 3> layers{{{pad, 28}, {pistons, 58}, {calliper, 100}}};
    for (const auto& [shape, travel] : layers) {
        for (const float side : {-1.f, 1.f}) {
            // The parts move out until phase 0.3, wait until 0.7 and are back by 0.95, so the loop
            // restarts closed. The reach is copied into the function, which outlives this
            // iteration.
            pieces.push_back({shape.Turned(55).Scaled({1, 1, side}), [reach = side * travel](float aPhase) {
                                  const float open =
                                      glm::smoothstep(0.f, 0.3f, aPhase) - glm::smoothstep(0.7f, 0.95f, aPhase);
                                  return Pose{{Polar(20 * open, 55), reach * open}};
                              }});
        }
    }
    return pieces;
}

} // namespace

// The cylinder count matters to the engine only.
Exhibit BuildExhibit(Technology aTechnology, int aCylinders) {
    if (aTechnology == Technology::Engine)
        return {WorkingEngine(aCylinders), 1.95f, 4};
    return {ExplodedBrake(), 2.7f, 6};
}

} // namespace Orvex::Sample::Bikes
