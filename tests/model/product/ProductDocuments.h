/*
 * Holds the JSON texts that ProductFixture publishes and its host then serves. Ids tie the
 * documents together: the model "Tern" and its variants recur in the categories, the bike, the
 * mapping and the catalogue, and accessory ids recur as part ids in the mapping. Many entries are
 * irregular on purpose of a check: fields are left out, repeated, or given as text in one place
 * and as a number in another. Tests can replace values by JSON pointer, which counts array
 * elements by position, so a new entry is least disruptive at the end of its array.
 */
#pragma once

// The small range that ProductFixture serves.
namespace Orvex::Testing::ProductDocuments {

// Original() knows no path for this document or for TEXTS, so Change() cannot alter them; a test
// has to publish a whole replacement.
inline constexpr char REGIONS[] = R"({"regions": [{"locale": "en"}, {"locale": "de-DE"}]})";
inline constexpr char TEXTS[] = R"({"copy": {"APP_CONFIGURATION_BROWSE_COLOUR": "Paint"}})";

// "Tern" lists its variants in another order than BIKE, where "tern-old" comes first, so the two
// must be matched by id and not by position. Only "tern" carries a year. "Withdrawn" has an empty
// variant list, and the last three categories have no bikes at all.
inline constexpr char CATEGORIES[] = R"({"categories": [
    {"id": "touring", "name": "Touring", "appName": "", "bikes": [
        {"id": "Tern", "name": "T-900", "appName": "Tern", "appIsNew": true,
         "appLargeCarouselImageUrl": "", "appCarouseImageUrl": "small.jpg",
         "appLargeThumbnailImageUrl": "large.png", "appThumbnailImageUrl": "small.png",
         "variants": [{"id": "tern", "name": "Tern", "year": "2025"}, {"id": "tern-plus"}, {"id": "tern-old"}]},
        {"id": "Withdrawn", "variants": []}]},
    {"id": "trial"}, {"id": "sidecar"}, {"id": "Adventure"}]})";

// Colour order matters: "red" comes first for "tern" and "green" for "tern-plus", and the saved
// bike tests expect these as defaults. "blue" belongs to both variants, so it can outlast a change
// between them. Its price under "tern" is text with a thousands separator, while the variants have
// plain numbers.
inline constexpr char BIKE[] = R"({"id": "Tern", "name": "Tern", "variants": [
    {"id": "tern-old", "colours": [{"id": "beige"}]},
    {"id": "tern", "name": "Tern", "price": 10000, "enableReservationCallToAction": true,
     "colours": [{"id": "red", "name": "Red"}, {"id": "blue", "price": "1,250.50"}]},
    {"id": "tern-plus", "name": "Tern Plus", "price": 12000, "colours": [{"id": "green"}, {"id": "blue"}]}],
  "appUsps": [
    {"id": "lamp", "title": "Lamp", "camera": "Headlamp", "index": 1, "variants": ["tern", "tern-plus", "tern-old"]},
    {"id": "seat", "camera": "Seat", "variants": ["tern"]}]})";

// Both variants get this same list. "case" has the part number "P-1" and requires "rack" twice,
// itself, an empty id and the unknown "gone". Needs can chain: "backrest" leads to "case" and on
// to "rack". "screen" and "tinted" exclude each other, while only "roll" names its conflict with
// "rack". "lowseat" and "highseat" differ in the case of the excluded id, "Tern" against "tern".
inline constexpr char ACCESSORIES[] = R"({"categories": [
    {"iconType": "luggage", "iconName": "Luggage", "isFeatured": "TRUE", "accessories": [
        {"partNumber": "rack", "name": "Rack", "price": 100},
        {"partNumber": "P-1", "assetId": "case", "name": "Case", "price": 300,
         "requiredAccessories": ["rack", "P-1", "", "rack", "gone"]},
        {"partNumber": "backrest", "name": "Backrest", "price": 40, "requiredAccessories": ["case"]},
        {"partNumber": "roll", "name": "Roll", "price": 100, "incompatibleAccessories": ["rack", "gone"]},
        {"partNumber": "liner", "name": "Liner", "price": 500, "hideFromAccessoryList": 1},
        {"partNumber": "strap", "name": "Strap", "price": 20, "isCustomisedPart": true},
        {"partNumber": "cowl", "name": "Cowl", "price": 150, "compatibleColours": ["red"]},
        {"partNumber": "bluecase", "price": 310, "compatibleColours": ["blue"], "requiredAccessories": ["rack"]},
        {"name": "No id"}]},
    {"iconType": "packs", "iconName": "Packs", "accessories": [
        {"partNumber": "rack", "name": "Second rack"},
        {"partNumber": "pack", "name": "Pack", "price": 450, "bundledAccessories": ["liner", "strap"]},
        {"partNumber": "solo", "name": "Solo", "price": 60, "bundledAccessories": ["liner"]},
        {"partNumber": "tour", "name": "Tour", "price": 50,
         "bundledAccessories": ["strap"], "requiredAccessories": ["rack", "screen"]},
        {"partNumber": "race", "name": "Race", "price": 10, "requiredAccessories": ["cowl", "strap"]},
        {"partNumber": "screen", "name": "Screen", "price": 120, "incompatibleAccessories": ["tinted"]},
        {"partNumber": "tinted", "name": "Tinted", "price": 130, "incompatibleAccessories": ["screen"]},
        {"partNumber": "lowseat", "price": 200, "incompatibleVariants": ["Tern"]},
        {"partNumber": "highseat", "price": 210, "incompatibleVariants": ["tern"]}]}]})";

// "tern" stands in two entries, but the first has lineup set to false and the year 2030, not the
// 2025 that CATEGORIES gives. The lists inside strings are separated by semicolons and need
// comparing item by item: "redder;blue" contains the letters of "red" without naming that colour.
// The mustids and replaceids refer to prefab names such as "LidRed", not to part ids.
inline constexpr char MAPPING[] = R"({"prefabs": [
    {"lineup": false, "assetbundle": "prototype", "model": "Tern", "variants": ["tern"], "years": ["2030"]},
    {"assetbundle": "old", "model": "Tern", "variants": ["tern-old"], "years": ["2026", "2019"]},
    {"assetbundle": "twin", "model": "Twin", "variants": ["twin"], "years": ["2025"]},
    {"lineup": true, "assetbundle": "tern", "model": "Tern", "variants": ["tern", "tern-plus"], "years": ["2025"],
     "configurableParts": [
        {"partid": "frame", "prefab": "Frame", "default": true},
        {"partid": "visor", "prefab": "Visor", "default": true},
        {"partid": "red", "prefab": "BodyRed", "colourid": "red", "default": true},
        {"partid": "stripe", "prefab": "Stripe", "colourid": "red;blue", "default": true},
        {"partid": "lid", "prefab": "LidRed", "colourid": "red"},
        {"partid": "rack", "prefab": "Rack", "mustids": ""},
        {"partid": "case", "prefab": "Case", "colourid": "blue;red", "mustids": "LidRed;Nothing"},
        {"partid": "screen", "prefab": "Screen", "replaceids": "Visor;Rack"},
        {"partid": "cowl", "prefab": "Cowl", "colourid": "redder;blue"}]}]})";

// The camera name links this entry to the "lamp" USP in BIKE. That USP covers three variants and
// this camera only "tern-plus"; the "Seat" camera has no entry. The three positions differ, so
// swapped axes would show.
inline constexpr char CAMERAS[] = R"({"usps": [{"camera": "Headlamp", "variantids": ["tern-plus"],
    "xpos": 1, "ypos": 2, "zpos": 3, "xrot": 10, "yrot": 200, "zrot": 0, "fov": 25}]})";

// Two features share the camera name "TechEngine" and the variant "tern", and differ in position
// and field of view. "VALVES" names its variant twice, and its English text is in the second copy
// entry, behind another locale.
inline constexpr char CLOSE_UPS[] = R"({"features": [
    {"title": "PLUS", "camera": "TechBrake", "variantids": ["tern-plus"],
     "xpos": 0, "ypos": 0, "zpos": 0, "xrot": 0, "yrot": 0, "zrot": 0, "fov": 10},
    {"title": "VALVES", "description": "VALVES_TEXT", "animation": "Valves", "camera": "TechEngine",
     "variantids": ["tern", "tern"], "xpos": 1, "ypos": 0, "zpos": 0, "xrot": 0, "yrot": 0, "zrot": 0, "fov": 20},
    {"title": "CLUTCH", "camera": "TechEngine", "variantids": ["tern"],
     "xpos": 2, "ypos": 0, "zpos": 0, "xrot": 0, "yrot": 0, "zrot": 0, "fov": 40}],
  "featureCopy": [{"key": "VALVES", "value": "Ventile", "locales": ["de-DE"]},
                  {"key": "VALVES", "value": "Valves", "locales": ["fr-FR", "en"]}]})";

// "bag" comes three times, with the price 90, with 95 and without one. The "500" of "seat" is
// text, the 500 of "case" a number, so they tie only once both are read as numbers. A null bike
// list, an empty bike id and an empty part number are covered too.
inline constexpr char CATALOGUE[] = R"({"categories": [
    {"iconType": "luggage", "iconName": "Luggage", "isFeatured": true, "accessories": [
        {"partNumber": "bag", "price": 90, "thumbnailUrl": "x/no-image.png", "bikeIds": ["Tern", "Lark"]},
        {"partNumber": "case", "price": 500, "thumbnailUrl": "case.png", "bikeIds": ["Lark", ""]},
        {"partNumber": "strap", "thumbnailUrl": "strap.png", "bikeIds": null},
        {"partNumber": "", "price": 1}]},
    {"iconType": "comfort", "accessories": [
        {"partNumber": "seat", "price": "500", "thumbnailUrl": "seat.png", "bikeIds": ["Tern"]},
        {"partNumber": "bag", "price": 95, "bikeIds": ["Tern"]},
        {"partNumber": "bag"},
        {"partNumber": "grips", "price": 700, "bikeIds": ["Wren"]}]}]})";

} // namespace Orvex::Testing::ProductDocuments
