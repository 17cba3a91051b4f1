/*
 * Builds silencer cans along z, with the inlet near z = 0 and the length and radius taken from the
 * layout. Pressed cans go through Formed; Fitted then aims the can from inlet to outlet, straps it
 * to the hanger and mirrors it where the layout asks for two. Formed has to come first, as it
 * works in the can's own axes.
 */
#include "sample/bikes/components/Silencers.h"

#include "sample/bikes/Finish.h"
#include "sample/bikes/components/Details.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

float LengthOf(const SilencerLayout& aSilencer) {
    return glm::distance(aSilencer.Inlet, aSilencer.Outlet);
}

// The dark disc lies 6 below the rim and is 1 wider than the bore, so no gap shows around it.
Mesh Outlet(float aRadius, float aZ) {
    return Lathe({{aRadius, aZ - 30}, {aRadius, aZ + 8}, {aRadius - 3, aZ + 8}, {aRadius - 3, aZ}}, STEEL) +
           Lathe({{aRadius - 2, aZ - 5}, {aRadius - 2, aZ + 2}, {0, aZ + 2}}, CAVITY);
}

// Takes a can drawn along z from its inlet, and hangs it on the bike.
Mesh Fitted(const SilencerLayout& aSilencer, const Mesh& aCan) {
    const Vec3 strap = glm::mix(aSilencer.Inlet, aSilencer.Outlet, 0.45f);
    const Mesh silencer = aCan.Aimed(aSilencer.Inlet, aSilencer.Outlet - aSilencer.Inlet) +
                          Beam({{strap, 16, 3}, {aSilencer.Hanger, 10, 3}}, FRAME) +
                          Bolt(aSilencer.Hanger + 6.f * Z_AXIS, 8);
    return aSilencer.OnBothSides ? silencer.Paired() : silencer;
}

// Presses a round can into a rounded, upright hexagon and cuts its far end at a slant.
Mesh Formed(Mesh aCan, float aLength, float aAngularity) {
    for (Vertex& vertex : aCan.Vertices) {
        Vec3& point = vertex.Position;
        // Vertices within 28 of the axis stay round, which spares an outlet of 27; beyond 50 the
        // pressing applies in full.
        const float share = glm::smoothstep(28.f, 50.f, glm::length(Vec2(point)));
        const float swell = 1 + aAngularity * share * std::cos(6 * std::atan2(point.x, point.y));
        // At a radius of 60 and an angularity of 0.04 the top reaches 60 * 1.04 * 1.1 = 68.6 and
        // the side 60 * 0.96 * 0.86 = 49.5. The slant is nil at z = 0 and grows to 0.45 of y at
        // aLength.
        point = {point.x * swell * (1 - 0.14f * share), point.y * swell * (1 + 0.1f * share),
                 point.z + 0.45f * point.y * point.z / aLength};
    }
    return aCan.Smoothed(28);
}

} // namespace

Mesh StandardSilencer(const Layout& aBike) {
    const float length = LengthOf(aBike.Silencer);
    const float r = aBike.Silencer.Radius;
    if (aBike.Style == BodyStyle::Scrambler) {
        return Fitted(
            aBike.Silencer,
            Lathe({{0, -10}, {26, -10}, {26, 20}, {r, length - 90}, {0.62f * r, length}, {0, length}}, CHROME) +
                Ring(r - 6, r + 1.5f, length - 98, length - 86, STEEL) + Outlet(0.52f * r, length));
    }
    const MaterialId sleeve = aBike.Style == BodyStyle::Tourer ? STEEL : ALLOY;
    // Neighbouring parts overlap by 2 to leave no gap, and 24 segments divide evenly among the six
    // corners that Formed raises.
    const Mesh can = Lathe({{0, -5}, {32, -5}, {0.86f * r, 70}, {0.9f * r, 110}, {0, 110}}, FRAME, 24) +
                     Lathe({{0, 108}, {0.87f * r, 108}, {r, length - 70}, {0, length - 70}}, sleeve, 24) +
                     Lathe({{0, length - 72}, {r + 2, length - 72}, {r, length - 36}, {0.66f * r, length}, {0, length}},
                           PLASTIC, 24);
    return Fitted(aBike.Silencer, Formed(can + Outlet(27, length), length, 0.025f));
}

Mesh SportSilencer(const Layout& aBike, MaterialId aSleeve, MaterialId aEndCap) {
    const float length = 0.92f * LengthOf(aBike.Silencer);
    const float r = 0.92f * aBike.Silencer.Radius;
    // 0.49 of the shortened can is 0.49 * 0.92 = 0.45 of the full length, which puts this band
    // where Fitted attaches its strap.
    const float strap = 0.49f * length;
    const Mesh can =
        Lathe({{0, -8}, {31, -8}, {31, 40}, {r - 2, 85}, {0, 85}}, TITANIUM, 36) +
        Lathe({{0, 84}, {r, 84}, {r, length - 62}, {0, length - 62}}, aSleeve, 36) +
        Lathe({{0, length - 64}, {r + 1, length - 64}, {r - 3, length - 35}, {34, length}, {0, length}}, aEndCap, 36) +
        Lathe({{r - 1, strap - 12}, {r + 2, strap - 12}, {r + 2, strap + 12}, {r - 1, strap + 12}}, aEndCap, 36) +
        Lathe({{r - 1, length - 92}, {r + 1, length - 92}, {r + 1, length - 82}, {r - 1, length - 82}}, SIGNAL, 36) +
        Rod({r - 4, 0, 98}, {r + 2, 0, 98}, 3.5f, CHROME).Repeated(12) + Outlet(27, length);
    return Fitted(aBike.Silencer, Formed(can, length, 0.04f));
}

} // namespace Orvex::Sample::Bikes
