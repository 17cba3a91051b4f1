/*
 * Turns the layout's seat sections into upholstered shells. Cushion lofts half a seat, Upholstered
 * adds piping and ribs and mirrors it, and the public builders pick materials or first reshape a
 * copy of the sections. Sections run from front to back with falling X, and there must be at least
 * one.
 */
#include "sample/bikes/components/Seats.h"

#include "sample/bikes/Finish.h"
#include "sample/geometry/Decal.h"
#include "sample/geometry/Patch.h"
#include "sample/geometry/Solids.h"

namespace Orvex::Sample::Bikes {
namespace {

Patch Cushion(std::vector<SeatSection> aSections, MaterialId aTop, MaterialId aSides) {
    const auto rolledOff = [](SeatSection aEnd, float aReach) {
        // Closes an end without moving the hem: for Top 800 and Depth 60 the extra section has Top
        // 742 and Depth 2, so both hems lie at 740.
        return SeatSection{aEnd.X + aReach, aEnd.Top - aEnd.Depth + 2, 0.85f * aEnd.HalfWidth, 2};
    };
    aSections.insert(aSections.begin(), rolledOff(aSections.front(), 22));
    aSections.push_back(rolledOff(aSections.back(), -24));

    Patch cushion{.Strips = {aTop, aTop, aSides}};
    // Shares of the half width and of the depth, from the crown down to the hem.
    for (const Vec2 share : {Vec2(0, 0), Vec2(0.5f, 0.06f), Vec2(0.84f, 0.27f), Vec2(0.98f, 0.65f), Vec2(1, 1)}) {
        Path& line = cushion.Lines.emplace_back();
        for (const SeatSection& section : aSections)
            line.emplace_back(section.X, section.Top - share.y * section.Depth, share.x * section.HalfWidth);
    }
    return cushion;
}

Mesh Upholstered(const Patch& aCushion, MaterialId aPiping, float aRibSpacing = 0) {
    // The last knot is the size minus 1, so the piping stops 0.4 short of either end.
    const float end = aCushion.Lines.front().size() - 1.4f;
    Mesh seat = aCushion.Sheet() + Tube(aCushion.Trace({{0.4f, 2}, {end / 2, 2}, {end, 2}}), 1.8f, aPiping);
    // A spacing of 0 means no ribs; without that test the loop would never advance.
    for (float place = 1.4f; aRibSpacing > 0 && place < end - 0.6f; place += aRibSpacing)
        seat += Tube(aCushion.Trace({{place, 0}, {place, 2}}), 1.6f, CAVITY);
    return seat.Paired();
}

Mesh StandardSeat(const Layout& aBike, const std::vector<SeatSection>& aSections) {
    if (aBike.Style == BodyStyle::Scrambler)
        return Upholstered(Cushion(aSections, LEATHER, LEATHER), LEATHER, 0.42f);
    return Upholstered(Cushion(aSections, VINYL, VINYL), FABRIC);
}

} // namespace

Mesh RiderSeat(const Layout& aBike) {
    return StandardSeat(aBike, aBike.Seat);
}

Mesh PillionSeat(const Layout& aBike) {
    return StandardSeat(aBike, aBike.Pillion);
}

Mesh PaddedSeat(const Layout& aBike) {
    std::vector sections = aBike.Seat;
    // Top and Depth grow together, so the hem keeps its height and the padding rises from there.
    for (SeatSection& section : sections)
        section = {section.X, section.Top + 18, section.HalfWidth + 6, section.Depth + 18};
    return Upholstered(Cushion(sections, aBike.Style == BodyStyle::Scrambler ? FABRIC : LEATHER, VINYL), WHITE, 0.34f);
}

Mesh PillionCowl(const Layout& aBike) {
    std::vector sections = aBike.Pillion;
    float rise = 58;
    for (SeatSection& section : sections) {
        section = {section.X, section.Top + rise, section.HalfWidth + 3, section.Depth + rise};
        // The hump slopes down towards the tail, raising the sections by 58, 41, 24 and 7. A fifth
        // would be lowered by 10.
        rise -= 17;
    }
    Patch cowl = Cushion(sections, PAINT, PAINT);
    cowl.Creases = {1};
    cowl.Folds = {1};
    const Mesh shell = cowl.Sheet();
    const SeatSection& front = sections.front();
    return (shell + TopDecal(shell, {{front.X, -1}, {front.X, 26}, {-1000, 10}, {-1000, -1}}, ACCENT)).Paired() +
           Box({front.X + 14, front.Top - 42, 0}, {26, 56, 1.2f * front.HalfWidth}, 11, VINYL);
}

} // namespace Orvex::Sample::Bikes
