/*
 * Builds half a windscreen from the layout's foot and top lines and mirrors it; Top needs at least
 * as many points as Foot.
 */
#include "sample/bikes/components/Screens.h"

#include "sample/bikes/Finish.h"
#include "sample/geometry/Patch.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {

Mesh Windscreen(const Layout& aBike, float aHeight, MaterialId aGlass) {
    const Path& foot = aBike.Screen.Foot;
    Path middle;
    Path top;
    for (std::size_t i = 0; i < foot.size(); ++i) {
        const Vec3 rise = aBike.Screen.Top[i] - foot[i];
        // An aHeight of 1.5 stretches the rise by 1.5 but the run along x only by 1.2, so a tall
        // screen stands steeper.
        top.push_back(foot[i] + rise * Vec3(glm::mix(1.f, aHeight, 0.4f), aHeight, 1));
        // The first knot gets no sideways bulge, as the two halves meet there and would part.
        middle.push_back(glm::mix(foot[i], top[i], 0.5f) + Vec3(0.05f, 0.04f, i == 0 ? 0 : 0.04f) * glm::length(rise));
    }
    const Patch screen{{foot, middle, top}, {aGlass}};
    const float edge = foot.size() - 1;
    const Mesh pane = screen.Sheet();
    Mesh half = pane + pane.InsideOut() + Tube(screen.Trace({{0, 2}, {edge, 2}, {edge, 0}}), 2, GLOSS) +
                Tube(screen.Trace({{0, 0}, {edge, 0}}), 5, PLASTIC);
    for (const float place : {1.2f, 2.4f}) {
        const Vec3 screw = screen.At({place, 0.3f});
        half += Rod(screw - Vec3(3, 2, 2), screw + Vec3(3, 2, 2), 6, ALLOY);
        // A bike that is sold without a screen has no fairing to carry one.
        if (!aBike.HasScreen())
            half += Rod(screw, {foot.back().x - 45, foot.back().y - 25, 70}, 5, FRAME);
    }
    return half.Paired();
}

} // namespace Orvex::Sample::Bikes
