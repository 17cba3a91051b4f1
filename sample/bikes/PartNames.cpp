/*
 * Defines the names by which the parts of a bike are known and the rules for combining them. A
 * bike starts from its standard parts plus one body and one trim part; an accessory adds its own
 * part and may take the place of a standard one. Names are built from the paint's Id where colour
 * matters, so the same paint must be passed for the body and for painted accessories.
 */
#include "sample/bikes/PartNames.h"

#include "sample/bikes/BikeBuilder.h"
#include "sample/bikes/Layout.h"

#include <map>

namespace Orvex::Sample {

using enum AccessoryShape;
using namespace Bikes;

// The screen is listed only where it is standard, which matches what ReplacedParts may name.
QStringList StandardParts(BodyStyle aStyle) {
    QStringList parts{CHASSIS_PART, SEAT_PART, PILLION_PART, EXHAUST_PART};
    if (LayoutOf(aStyle).HasScreen())
        parts << SCREEN_PART;
    return parts;
}

QString BodyPart(const Paint& aPaint) {
    return "Body_" + aPaint.Id;
}

QString TrimPart(Trim aTrim) {
    return aTrim == Trim::Standard ? "Trim_Standard" : aTrim == Trim::Premium ? "Trim_Premium" : "Trim_Special";
}

QString TechnologyPart(Technology aTechnology) {
    return aTechnology == Technology::Engine ? "Tech_Engine" : "Tech_Brake";
}

// Each list that has a top case also has the rack it stands on, and each one with cases or
// panniers has their mounts. Keep that when editing, and check that the layout sets the points a
// new shape is built to.
std::vector<AccessoryShape> OfferedShapes(BodyStyle aStyle) {
    static const std::map<BodyStyle, std::vector<AccessoryShape>> OWN_SHAPES{
        {BodyStyle::Sports, {TankBag, SeatCowl, FrameSliders}},
        {BodyStyle::Adventure,
         {Rack, TopCase, Backrest, CaseMounts, SideCases, SoftPanniers, TankBag, EngineGuard, FogLamps, SkidPlate}},
        {BodyStyle::Tourer,
         {Rack, TopCase, Backrest, CaseMounts, SideCases, SoftPanniers, TankBag, EngineGuard, FogLamps}},
        {BodyStyle::Naked,
         {TankBag, SeatCowl, FrameSliders, Rack, TopCase, Backrest, CaseMounts, SoftPanniers, SkidPlate}},
        {BodyStyle::Scrambler, {Rack, CaseMounts, SoftPanniers, TankBag, SeatCowl, EngineGuard, SkidPlate, FogLamps}},
        {BodyStyle::Scooter, {Rack, TopCase, Backrest, FogLamps}},
    };
    // A copy, so that the shared shapes appended next do not pile up in the static map. Sports
    // ends up with 3 + 9 = 12 shapes.
    std::vector shapes = OWN_SHAPES.at(aStyle);
    shapes.insert(shapes.end(), {TallScreen, TintedScreen, ComfortSeat, SportExhaust, CarbonExhaust, Navigator,
                                 RimStripes, TailBag, HandGuards});
    return shapes;
}

// AccessoryPart adds the paint's Id to the name of these shapes only.
bool IsPainted(AccessoryShape aShape) {
    return aShape == TopCase || aShape == SideCases || aShape == SeatCowl;
}

QString AccessoryPart(AccessoryShape aShape, const Paint& aPaint) {
    static const std::map<AccessoryShape, QString> NAMES{
        {Rack, "Rack"},
        {TopCase, "TopCase"},
        {Backrest, "Backrest"},
        {CaseMounts, "CaseMounts"},
        {SideCases, "SideCases"},
        {SoftPanniers, "SoftPanniers"},
        {TankBag, "TankBag"},
        {TailBag, "TailBag"},
        {TallScreen, "TallScreen"},
        {TintedScreen, "TintedScreen"},
        {ComfortSeat, "ComfortSeat"},
        {SeatCowl, "SeatCowl"},
        {EngineGuard, "EngineGuard"},
        {FrameSliders, "FrameSliders"},
        {SkidPlate, "SkidPlate"},
        {HandGuards, "HandGuards"},
        {SportExhaust, "SportExhaust"},
        {CarbonExhaust, "CarbonExhaust"},
        {FogLamps, "FogLamps"},
        {Navigator, "Navigator"},
        {RimStripes, "RimStripes"},
    };
    // A top case in a paint with Id "Red" is "TopCase_Red", while a rack is "Rack" in any paint.
    return IsPainted(aShape) ? NAMES.at(aShape) + "_" + aPaint.Id : NAMES.at(aShape);
}

// On a style without a standard screen, an accessory screen replaces nothing and is simply added.
// An empty list means the same for other shapes.
QStringList ReplacedParts(BodyStyle aStyle, AccessoryShape aShape) {
    if ((aShape == TallScreen || aShape == TintedScreen) && LayoutOf(aStyle).HasScreen())
        return {SCREEN_PART};
    if (aShape == SportExhaust || aShape == CarbonExhaust)
        return {EXHAUST_PART};
    if (aShape == ComfortSeat)
        return {SEAT_PART};
    if (aShape == SeatCowl)
        return {PILLION_PART};
    return {};
}

} // namespace Orvex::Sample
