#pragma once

namespace Orvex::Sample {

enum class BodyStyle { Sports, Adventure, Tourer, Naked, Scrambler, Scooter };

// An accessory that can be seen on the bike. OfferedShapes tells which of them fit a style.
enum class AccessoryShape {
    Rack,
    TopCase,  // stands on the rack; its lid is painted
    Backrest, // a pad on the top case
    CaseMounts,
    SideCases,    // hang on the mounts; their lids are painted
    SoftPanniers, // hang on the mounts, where the side cases would
    TankBag,
    TailBag, // lies on the pillion seat, where the seat cowl would
    TallScreen,
    TintedScreen,
    ComfortSeat,
    SeatCowl, // painted
    EngineGuard,
    FrameSliders,
    SkidPlate,
    HandGuards,
    SportExhaust,
    CarbonExhaust,
    FogLamps,
    Navigator,
    RimStripes,
};

// What tells the variants of a model apart: the finish of wheels, fork, callipers and spring.
enum class Trim { Standard, Premium, Special };

// An animated exhibit that is shown in place of the bike: the engine's moving parts, and a brake that comes apart.
enum class Technology { Engine, Brake };

enum class PointOfInterest { Headlamp, Engine, Brake, Cockpit, Exhaust, Seat };

} // namespace Orvex::Sample
