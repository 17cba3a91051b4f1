/*
 * Holds the table of accessories and answers which of them a model takes, under what part number
 * and at what price. Accessories refer to each other by key, and AccessoryByKey resolves a key
 * when it is asked for. Fits follows the keys through Requires and Bundles, and AccessoriesOf runs
 * it over the whole table. The table is built on first use and does not change afterwards, so
 * references and pointers into it stay valid.
 */
#include "sample/range/Accessories.h"

namespace Orvex::Sample {

// Each Group in the table below is one of these ids, and the table keeps its groups in this same
// order.
const QStringList& AccessoryGroups() {
    static const QStringList GROUPS = {"packs", "luggage", "comfort", "protection", "sport", "electronics", "care"};
    return GROUPS;
}

// Rules for a new entry: Key and Number are unique, and Excludes stands on both sides, as with
// tall-screen and tinted-screen. The keys in Requires and Bundles must exist and must never lead
// back to the entry itself, or Fits would not end. Requires is spelt out in full, so backrest
// names rack besides top-case. If an entry has a Shape, whatever it requires needs one too,
// because RequiredParts reads it.
const std::vector<Accessory>& Accessories() {
    using enum AccessoryShape;
    // No pack holds an accessory that has an alternate: fitting the alternate would take the pack's other parts off.
    // clang-format off
    static const std::vector<Accessory> ACCESSORIES = {
        {.Key = "travel-pack", .Number = 10, .Group = "packs", .Price = 790, .FittingPrice = 90,
         .Bundles = {"tank-bag", "comfort-seat", "navigator"}},
        {.Key = "explorer-pack", .Number = 11, .Group = "packs", .Price = 640, .FittingPrice = 120,
         .Bundles = {"engine-guard", "skid-plate", "hand-guards"}},
        {.Key = "track-pack", .Number = 12, .Group = "packs", .Price = 560, .FittingPrice = 110,
         .Bundles = {"frame-sliders", "hand-guards", "quickshifter"}},
        {.Key = "commuter-pack", .Number = 13, .Group = "packs", .Price = 760, .FittingPrice = 100,
         .Bundles = {"top-case", "rack", "heated-grips"}},

        {.Key = "rack", .Number = 101, .Group = "luggage", .Price = 180, .FittingPrice = 35, .Shape = Rack},
        {.Key = "top-case", .Number = 102, .Group = "luggage", .Price = 460, .FittingPrice = 20, .Shape = TopCase,
         .Requires = {"rack"}},
        {.Key = "case-mounts", .Number = 103, .Group = "luggage", .Price = 210, .FittingPrice = 45, .Shape = CaseMounts},
        {.Key = "side-cases", .Number = 104, .Group = "luggage", .Price = 890, .FittingPrice = 20, .Shape = SideCases,
         .Requires = {"case-mounts"}, .Excludes = {"soft-panniers"}},
        {.Key = "soft-panniers", .Number = 105, .Group = "luggage", .Price = 340, .Shape = SoftPanniers,
         .Requires = {"case-mounts"}, .Excludes = {"side-cases"}},
        {.Key = "tank-bag", .Number = 106, .Group = "luggage", .Price = 130, .Shape = TankBag},
        {.Key = "tail-bag", .Number = 107, .Group = "luggage", .Price = 150, .Shape = TailBag, .Excludes = {"seat-cowl"}},

        {.Key = "tall-screen", .Number = 201, .Group = "comfort", .Price = 170, .FittingPrice = 25, .Shape = TallScreen,
         .Excludes = {"tinted-screen"}},
        {.Key = "comfort-seat", .Number = 202, .Group = "comfort", .Price = 320, .Shape = ComfortSeat},
        {.Key = "backrest", .Number = 203, .Group = "comfort", .Price = 90, .FittingPrice = 15, .Shape = Backrest,
         .Requires = {"top-case", "rack"}},
        {.Key = "heated-grips", .Number = 204, .Group = "comfort", .Price = 240, .FittingPrice = 70,
         .Place = PointOfInterest::Cockpit},

        {.Key = "engine-guard", .Number = 301, .Group = "protection", .Price = 350, .FittingPrice = 60, .Shape = EngineGuard},
        {.Key = "frame-sliders", .Number = 302, .Group = "protection", .Price = 160, .FittingPrice = 40, .Shape = FrameSliders},
        {.Key = "skid-plate", .Number = 303, .Group = "protection", .Price = 260, .FittingPrice = 35, .Shape = SkidPlate},
        {.Key = "hand-guards", .Number = 304, .Group = "protection", .Price = 140, .FittingPrice = 30, .Shape = HandGuards},

        {.Key = "sport-exhaust", .Number = 401, .Group = "sport", .Price = 780, .FittingPrice = 60, .Shape = SportExhaust,
         .Excludes = {"carbon-exhaust"}, .Limit = AccessoryLimit::NotOnTopVariant},
        {.Key = "carbon-exhaust", .Number = 402, .Group = "sport", .Price = 1290, .FittingPrice = 60, .Shape = CarbonExhaust,
         .Excludes = {"sport-exhaust"}, .IsCustomised = true},
        {.Key = "tinted-screen", .Number = 403, .Group = "sport", .Price = 140, .FittingPrice = 25, .Shape = TintedScreen,
         .Excludes = {"tall-screen"}},
        {.Key = "seat-cowl", .Number = 404, .Group = "sport", .Price = 230, .Shape = SeatCowl, .Excludes = {"tail-bag"}},
        {.Key = "rim-stripes", .Number = 405, .Group = "sport", .Price = 45, .FittingPrice = 30, .Shape = RimStripes,
         .Limit = AccessoryLimit::NotInLastColour},
        {.Key = "quickshifter", .Number = 406, .Group = "sport", .Price = 380, .FittingPrice = 55,
         .Place = PointOfInterest::Engine, .NeedsGearbox = true},

        {.Key = "navigator", .Number = 501, .Group = "electronics", .Price = 480, .FittingPrice = 50, .Shape = Navigator},
        {.Key = "fog-lamps", .Number = 502, .Group = "electronics", .Price = 420, .FittingPrice = 80, .Shape = FogLamps,
         .Bundles = {"wiring-harness"}},
        {.Key = "wiring-harness", .Number = 503, .Group = "electronics", .Price = 55, .FittingPrice = 30, .IsUniversal = true,
         .IsHidden = true},
        {.Key = "usb-socket", .Number = 504, .Group = "electronics", .Price = 50, .FittingPrice = 30, .IsUniversal = true},
        {.Key = "alarm", .Number = 505, .Group = "electronics", .Price = 290, .FittingPrice = 65, .IsUniversal = true},

        {.Key = "nameplate", .Number = 601, .Group = "care", .Price = 85, .FittingPrice = 10, .IsUniversal = true,
         .IsCustomised = true},
        {.Key = "cover", .Number = 602, .Group = "care", .Price = 110, .IsUniversal = true},
        {.Key = "charger", .Number = 603, .Group = "care", .Price = 95, .IsUniversal = true},
        {.Key = "disc-lock", .Number = 604, .Group = "care", .Price = 70, .IsUniversal = true},
        {.Key = "care-kit", .Number = 605, .Group = "care", .Price = 35, .IsUniversal = true},
    };
    // clang-format on
    return ACCESSORIES;
}

// Searches the table from the start and compares exactly, so case counts. An unknown key throws,
// and a misspelt one in Requires or Bundles therefore shows once Fits gets to it.
const Accessory& AccessoryByKey(const QString& aKey) {
    const auto accessory = std::ranges::find(Accessories(), aKey, &Accessory::Key);
    if (accessory == Accessories().end())
        throw std::invalid_argument("The range has no accessory " + aKey.toStdString());
    return *accessory;
}

// Tells whether the model can take the accessory together with everything that comes with it.
// Excludes, Limit and IsHidden play no part in the answer, so a caller that cares about them has
// to look at them itself.
bool Fits(const Accessory& aAccessory, const Model& aModel) {
    if (aAccessory.NeedsGearbox && aModel.Style == BodyStyle::Scooter)
        return false;
    // An accessory without a shape passes this test. That is how heated-grips, which needs nothing
    // else, fits every model.
    if (aAccessory.Shape && std::ranges::count(OfferedShapes(aModel.Style), *aAccessory.Shape) == 0)
        return false;
    // The call to itself makes the needs of needs count, and one misfit is enough. Pellino is a
    // scooter, so quickshifter does not fit it, and neither does track-pack, which bundles
    // quickshifter. With both lists empty the answer is true.
    return std::ranges::all_of(aAccessory.Requires + aAccessory.Bundles,
                               [&](const QString& aKey) { return Fits(AccessoryByKey(aKey), aModel); });
}

// Keeps the order of the table and includes hidden entries such as wiring-harness. The pointers
// lead into the static table, so the caller must not delete them.
std::vector<const Accessory*> AccessoriesOf(const Model& aModel) {
    std::vector<const Accessory*> accessories;
    for (const Accessory& accessory : Accessories()) {
        if (Fits(accessory, aModel))
            accessories.push_back(&accessory);
    }
    return accessories;
}

QString PartNumber(const Accessory& aAccessory, const Model& aModel) {
    // The number is padded to three digits: number 10 gives OX-MV-010 for Morvane and OX-QS-010
    // for Quessar. A universal accessory has the same number for all models, as OX-UN-604 for
    // disc-lock. Model codes must therefore differ from each other and from UN.
    return QString("OX-%1-%2")
        .arg(aAccessory.IsUniversal ? "UN" : aModel.Code)
        .arg(aAccessory.Number, 3, 10, QChar('0'));
}

int PriceOf(const Accessory& aAccessory, const Model& aModel) {
    // Multiplying first matters in whole numbers, where 95 / 100 on its own is 0. The result loses
    // its fraction: rim-stripes at 45 with Korvath's 95 percent comes to 42.75 and is returned as
    // 42. A universal accessory keeps the table's price, so cover is 110 for each model.
    // FittingPrice is not scaled here.
    return aAccessory.IsUniversal ? aAccessory.Price : aAccessory.Price * aModel.AccessoryPercent / 100;
}

} // namespace Orvex::Sample
