/*
 * Turns a finish into the material that is drawn for it. Finishes fall into three groups by their
 * order in the enum: those set by the paint, those set by trim and body style, and those that are
 * the same on every bike. The predicates tell the groups apart, and a caller must use the function
 * for the right group, since the trim and common look-ups throw for a finish outside theirs.
 */
#include "sample/bikes/Materials.h"

#include <glm/gtc/color_space.hpp>
#include <map>

namespace Orvex::Sample::Bikes {

using namespace Geometry;

namespace {

// Colours are written as sRGB hex values, while lighting is worked out on linear ones.
Vec3 Linear(const QColor& aColour) {
    return glm::convertSRGBToLinear(Vec3(aColour.redF(), aColour.greenF(), aColour.blueF()));
}

Material Metal(const QString& aName, QRgb aColour, float aRoughness, float aMetalness = 1) {
    // Material takes metalness before roughness, the reverse of this function's parameters.
    return {aName, Linear(aColour), aMetalness, aRoughness};
}

Material Plain(const QString& aName, QRgb aColour, float aRoughness) {
    return Metal(aName, aColour, aRoughness, 0);
}

// The glow carries the full colour and the surface only 0.3 of it, so the lamp still shows its hue
// without being washed out by reflected light.
Material Lit(const QString& aName, QRgb aColour, float aRoughness = 0.2f) {
    return {.Name = aName, .Colour = 0.3f * Linear(aColour), .Roughness = aRoughness, .Glow = Linear(aColour)};
}

Material Glass(const QString& aName, QRgb aColour, float aOpacity) {
    return {.Name = aName, .Colour = Linear(aColour), .Roughness = 0.05f, .Opacity = aOpacity};
}

} // namespace

// This and the next two tests compare positions in Finish, so a new finish must be inserted within
// its own group. See-through ones belong from GLASS onwards.
bool FollowsPaint(MaterialId aFinish) {
    return aFinish <= ACCENT;
}

bool FollowsTrim(MaterialId aFinish) {
    return aFinish >= WHEEL && aFinish <= SPRING;
}

bool IsOpaque(MaterialId aFinish) {
    return aFinish < GLASS;
}

// Any finish other than PAINT is treated as the accent.
Material PaintMaterial(MaterialId aFinish, const Paint& aPaint) {
    const bool isMain = aFinish == PAINT;
    const Vec3 colour = Linear(isMain ? aPaint.Main : aPaint.Accent);
    // Flakes deepen a strong colour, but would turn white into silver.
    const bool isPale = std::min({colour.r, colour.g, colour.b}) > 0.5f;
    // The pale test above works on linear values, where 0.5 is about 188 of 255 in sRGB. A colour
    // with one darker channel, such as a bright yellow, therefore keeps its flakes.
    return {.Name = (isMain ? "Paint " : "Accent ") + aPaint.Id,
            .Colour = colour,
            .Metalness = isPale ? 0.1f : 0.55f,
            .Roughness = aPaint.Matt ? 0.55f : 0.42f,
            .ClearCoat = !aPaint.Matt};
}

// Takes only finishes for which FollowsTrim holds.
Material TrimMaterial(MaterialId aFinish, Trim aTrim, BodyStyle aStyle) {
    const Material black = Metal("Black anodised", 0x303236, 0.3f, 0.7f);
    const Material silver = Metal("Silver anodised", 0xB9BCC2, 0.3f);
    const Material titanium = Metal("Grey anodised", 0x74777C, 0.35f);
    const Material gold = Metal("Gold anodised", 0xD8A64A, 0.28f);
    const Material bronze = Metal("Bronze anodised", 0x9A7550, 0.32f);
    const Material red = Plain("Red enamel", 0xC4161C, 0.3f);
    const Material yellow = Plain("Yellow enamel", 0xE8B80E, 0.3f);
    const bool isClassic = aStyle == BodyStyle::Scrambler || aStyle == BodyStyle::Tourer;
    // Wheel, fork, calliper and spring.
    const std::map<Trim, std::array<Material, 4>> trims{
        {Trim::Standard, {isClassic ? silver : black, isClassic ? black : silver, titanium, red}},
        {Trim::Premium, {black, gold, red, yellow}},
        {Trim::Special, {aStyle == BodyStyle::Tourer ? bronze : gold, black, gold, yellow}},
    };
    // The arrays follow the order of the enum from WHEEL: CALLIPER has index 2, so a Premium
    // calliper is red. An index outside the four throws.
    return trims.at(aTrim).at(aFinish - WHEEL);
}

Material CommonMaterial(MaterialId aFinish) {
    // Filled once, on the first call. Every finish from PLASTIC up to SMOKED_GLASS needs an entry,
    // or at() throws.
    static const std::map<MaterialId, Material> MATERIALS{
        {PLASTIC, Plain("Plastic", 0x1D1E21, 0.62f)},
        {GLOSS, Plain("Gloss black", 0x0B0C0E, 0.12f)},
        {CAVITY, Plain("Cavity", 0x070708, 0.9f)},
        {FRAME, Metal("Frame", 0x3C3E43, 0.38f, 0.6f)},
        {ENGINE, Metal("Engine", 0x414246, 0.46f, 0.7f)},
        {COVER, Metal("Magnesium", 0x7C7468, 0.38f, 0.9f)},
        {ALLOY, Metal("Alloy", 0xB4B7BC, 0.38f)},
        {CHROME, Metal("Chrome", 0xEEF0F4, 0.1f)},
        {STEEL, Metal("Steel", 0xB0B0B0, 0.28f)},
        {TITANIUM, Metal("Titanium", 0xAC9C88, 0.3f)},
        {BRASS, Metal("Brass", 0xC09A4E, 0.35f)},
        {CARBON, Metal("Carbon", 0x222326, 0.26f, 0.35f)},
        {TYRE, Plain("Rubber", 0x1B1B1D, 0.74f)},
        {VINYL, Plain("Vinyl", 0x1C1C1E, 0.78f)},
        {LEATHER, Plain("Leather", 0x6B3E22, 0.55f)},
        {FABRIC, Plain("Fabric", 0x45484C, 0.9f)},
        {WHITE, Plain("White", 0xF0F0F0, 0.35f)},
        {SIGNAL, Plain("Signal orange", 0xF04A14, 0.4f)},
        {LENS, Lit("Lens", 0x9AA6B8)},
        {LED, Lit("Running light", 0xF0F6FF)},
        {TAIL_LAMP, Lit("Tail lamp", 0xD80A10)},
        {AMBER, Lit("Indicator", 0xB86A08)},
        {DISPLAY, Metal("Display", 0x0A1220, 1)},
        {READOUT, Lit("Readout", 0x18A0F0, 1)},
        {GLASS, Glass("Glass", 0x59646E, 0.42f)},
        {SMOKED_GLASS, Glass("Smoked glass", 0x14161A, 0.86f)},
    };
    return MATERIALS.at(aFinish);
}

} // namespace Orvex::Sample::Bikes
