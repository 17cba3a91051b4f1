/*
 * Supplies small fittings and markings for the other parts. Fittings are built round the z axis at
 * the origin and moved or aimed last. Markings are outlines in x and y that Decal() lays on a
 * surface, where a higher layer number is used for what has to show on top. Strokes() feeds the
 * lettering, both for the name on the panels and for text on instruments.
 */
#include "sample/bikes/components/Details.h"

#include "sample/bikes/Finish.h"
#include "sample/geometry/Curves.h"
#include "sample/geometry/Decal.h"
#include "sample/geometry/Solids.h"

#include <map>

namespace Orvex::Sample::Bikes {

// The side goes 3 below the seat, so no gap shows on an uneven face, and the top dips to a recess
// in the middle.
Mesh Bolt(Vec3 aSeat, float aRadius) {
    return Lathe({{aRadius, -3}, {aRadius, 0.6f * aRadius}, {0.5f * aRadius, 0.6f * aRadius}, {0, 0}}, STEEL, 6)
        .Smoothed(65)
        .Moved(aSeat);
}

Mesh BoltCircle(Vec3 aCentre, float aCircleRadius, int aCount, float aRadius) {
    // Repeated() turns the bolt round the origin, so the move to aCentre has to come last.
    return Bolt({aCircleRadius, 0, 0}, aRadius).Repeated(aCount).Moved(aCentre);
}

Path AtDepth(const Outline& aOutline, float aZ) {
    Path path;
    for (const Vec2 point : aOutline)
        path.emplace_back(point, aZ);
    return path;
}

std::vector<Outline> Strokes(std::string_view aText, float aHeight) {
    // Each letter is one line of the pen on a grid 6 wide and 4 high.
    static const std::map<char, Outline> LETTERS{
        {'O', {{1, 0}, {4, 0}, {5, 1}, {5, 3}, {4, 4}, {1, 4}, {0, 3}, {0, 1}, {1, 0}}},
        {'R', {{0, 0}, {0, 4}, {5, 4}, {5, 2}, {0, 2}, {2.6, 2}, {5, 0}}},
        {'V', {{0, 4}, {2.5, 0}, {5, 4}}},
        {'E', {{5, 4}, {0, 4}, {0, 2}, {4, 2}, {0, 2}, {0, 0}, {5, 0}}},
        {'X', {{0, 0}, {5, 4}, {2.5, 2}, {0, 4}, {5, 0}}},
        {'N', {{0, 0}, {0, 4}, {4, 0}, {4, 4}}},
    };
    constexpr float PITCH = 7;
    constexpr float HALF_PEN = 0.48f;
    std::vector<Outline> strokes;
    // Letters are 5 wide at a pitch of 7, so n of them take 7n - 2, and half of that is the start:
    // -16.5 for five letters.
    Vec2 origin((2 - PITCH * aText.size()) / 2, -2);
    for (const char letter : aText) {
        // A character without an entry makes at() throw std::out_of_range.
        const Outline& line = LETTERS.at(letter);
        for (std::size_t i = 1; i < line.size(); ++i) {
            // Two equal points in a row would give a zero vector here, which can't be normalized.
            const Vec2 along = glm::normalize(line[i] - line[i - 1]) * HALF_PEN;
            const Vec2 across(-along.y, along.x);
            Outline& stroke = strokes.emplace_back(
                Outline{line[i - 1] - along, line[i - 1] - 0.42f * along - across, line[i] + 0.42f * along - across,
                        line[i] + along, line[i] + 0.42f * along + across, line[i - 1] - 0.42f * along + across});
            // The slant uses the height on the grid, before origin is added. Letters are 4 high
            // plus about 1 for the pen, hence the division by 5.
            for (Vec2& corner : stroke)
                corner = (corner + origin + Vec2(0.2f * corner.y, 0)) * (aHeight / 5);
        }
        origin.x += PITCH;
    }
    return strokes;
}

Mesh NameOnBothSides(const Mesh& aSurface, Vec2 aCentre, float aHeight, float aTilt, MaterialId aFinish) {
    // On the left side x runs against the reading direction, so that copy is written backwards on
    // the right surface and Mirrored() turns it into readable text.
    const auto written = [&](float aReadingDirection) {
        Mesh name;
        for (Outline stroke : Strokes("ORVEX", aHeight)) {
            for (Vec2& corner : stroke)
                corner = aCentre + Polar(aReadingDirection * corner.x, aTilt) + Polar(corner.y, aTilt + 90);
            name += Decal(aSurface, stroke, aFinish, 3);
        }
        return name;
    };
    return written(1) + written(-1).Mirrored();
}

Mesh Roundel(const Mesh& aSurface, Vec2 aCentre, float aRadius) {
    const auto disc = [&](float aShare, int aCorners, MaterialId aFinish, int aLayer) {
        Outline outline = Arc(aShare * aRadius, -90, 270, aCorners);
        // The arc ends where it began, and the outline must not hold that corner twice.
        outline.pop_back();
        for (Vec2& corner : outline)
            corner += aCentre;
        return Decal(aSurface, outline, aFinish, aLayer);
    };
    return disc(1, 24, ALLOY, 2) + disc(0.84f, 24, GLOSS, 3) + disc(0.68f, 3, WHITE, 4);
}

Mesh Gills(const Mesh& aSurface, Vec2 aCorner, Vec2 aStep, float aLength) {
    // The outlets rise towards the rear: a length of 125 gives about (-120, 34).
    const Vec2 along = Polar(aLength, 164);
    Mesh gills;
    for (int i = 0; i < 3; ++i, aCorner += aStep)
        gills += Decal(aSurface, {aCorner, aCorner + along, aCorner + along + Vec2(8, -14), aCorner + Vec2(-14, -14)},
                       CAVITY);
    return gills;
}

Mesh FillerCap(Vec3 aCentre) {
    // The skirt reaches 14 below aCentre, so the rim stays closed on a curved tank.
    return (Lathe({{58, -14}, {58, 1}, {55, 4}, {42, 4}, {42, 0}}, ALLOY) + Rod({0, 0, -5}, {0, 0, 5}, 39, FRAME) +
            BoltCircle({0, 0, 3}, 49, 6, 3.5f) + Box({0, 6, 6}, {22, 34, 4}, 1.5f, ALLOY))
        .Aimed(aCentre, Y_AXIS);
}

} // namespace Orvex::Sample::Bikes
