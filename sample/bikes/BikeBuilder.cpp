/*
 * Builds the .glb bundles of the sample bikes and of their shared materials. For each order a
 * BundleAssembly makes the meshes from the style's layout, bakes ambient light into those of the
 * bike, stores them in a GlbWriter and adds named parts that use them. Paints and trims reuse one
 * stored mesh and differ only in the palette, which turns a finish into a material.
 */
#include "sample/bikes/BikeBuilder.h"

#include "sample/bikes/Exhibits.h"
#include "sample/bikes/Materials.h"
#include "sample/bikes/PartNames.h"
#include "sample/bikes/accessories/Equipment.h"
#include "sample/bikes/accessories/Luggage.h"
#include "sample/bikes/bodies/Bodies.h"
#include "sample/bikes/components/Controls.h"
#include "sample/bikes/components/Screens.h"
#include "sample/bikes/components/Seats.h"
#include "sample/bikes/components/Silencers.h"
#include "sample/bikes/components/Wheels.h"
#include "sample/geometry/Occluder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace Orvex::Sample {

using namespace Bikes;

namespace {

constexpr float METRES_PER_MILLIMETRE = 0.001f;

using Maker = Mesh (*)(const Layout&);

Mesh FixedParts(const Layout& aBike) {
    // A static local is filled on first use, and the language guards that against several threads
    // at once. A style without an entry makes at() throw std::out_of_range.
    static const std::map<BodyStyle, Maker> BODIES{
        {BodyStyle::Sports, SportsBody}, {BodyStyle::Adventure, AdventureBody}, {BodyStyle::Tourer, TourerBody},
        {BodyStyle::Naked, NakedBody},   {BodyStyle::Scrambler, ScramblerBody}, {BodyStyle::Scooter, ScooterBody},
    };
    return BODIES.at(aBike.Style)(aBike) + Wheels(aBike) + HandControls(aBike);
}

// The factor adds the same 66 mm whatever the rise: a rise of 330 gives 1.2, and 330 * 1.2 is 396.
// Top and Foot must both have points, so this is only for a layout with a screen.
Mesh TouringScreen(const Layout& aBike) {
    const float rise = aBike.Screen.Top.front().y - aBike.Screen.Foot.front().y;
    return Windscreen(aBike, 1 + 66 / rise, GLASS);
}

Mesh Accessory(const Layout& aBike, AccessoryShape aShape) {
    using enum AccessoryShape;
    static const std::map<AccessoryShape, Maker> MAKERS{
        {Rack, LuggageRack},
        {TopCase, TopBox},
        {Backrest, TopBoxPad},
        {CaseMounts, PannierFrames},
        {SideCases, HardPanniers},
        {SoftPanniers, FabricPanniers},
        {TankBag, BagOnTank},
        {TailBag, BagOnPillion},
        {TallScreen, TouringScreen},
        {TintedScreen, [](const Layout& aOn) { return Windscreen(aOn, 0.9f, SMOKED_GLASS); }},
        {ComfortSeat, PaddedSeat},
        {SeatCowl, PillionCowl},
        {EngineGuard, CrashBars},
        {FrameSliders, CrashPads},
        {SkidPlate, SumpGuard},
        {HandGuards, GripGuards},
        {SportExhaust, [](const Layout& aOn) { return SportSilencer(aOn, TITANIUM, CARBON); }},
        {CarbonExhaust, [](const Layout& aOn) { return SportSilencer(aOn, CARBON, ALLOY); }},
        {FogLamps, AuxiliaryLamps},
        {Navigator, NavigationUnit},
        {RimStripes, RimTape},
    };
    // Checked before the maker runs, as a maker may rely on something that only some layouts have,
    // like the screen in TouringScreen. A shape that is offered also needs an entry in MAKERS.
    if (std::ranges::count(OfferedShapes(aBike.Style), aShape) == 0)
        throw std::invalid_argument("This body style offers no " + AccessoryPart(aShape, {}).toStdString());
    return MAKERS.at(aShape)(aBike);
}

// Lights the parts of one bike and writes them into its bundle.
class BundleAssembly {
public:
    explicit BundleAssembly(const BikeOrder& aOrder)
        : _Order(aOrder), _Bike(LayoutOf(aOrder.Style)), _Fixed(FixedParts(_Bike)),
          _Shade((_Fixed + RiderSeat(_Bike) + PillionSeat(_Bike)).Filtered(IsOpaque)),
          _Writer(aOrder.Name, _Bike.Scale * METRES_PER_MILLIMETRE) {}

    // Meant to be called once: a second call would bake light into _Fixed again and add every part
    // twice.
    QByteArray Build() {
        AddFixedParts();
        AddPlainPart(SEAT_PART, RiderSeat(_Bike));
        AddPlainPart(PILLION_PART, PillionSeat(_Bike));
        AddPlainPart(EXHAUST_PART, StandardSilencer(_Bike));
        if (_Bike.HasScreen())
            AddPlainPart(SCREEN_PART, Windscreen(_Bike, 1, GLASS));
        for (const AccessoryShape shape : _Order.Shapes)
            AddAccessory(shape);
        AddExhibit(Technology::Engine);
        AddExhibit(Technology::Brake);
        return _Writer.Finish();
    }

private:
    // The palette holds copies of the paint and the trim but only a pointer to this assembly, so
    // it must not be used after the assembly is gone. Only common materials can be marked as
    // shared; those that follow paint or trim are made for each bundle.
    GlbWriter::Palette PaletteOf(const Paint& aPaint = {}, Trim aTrim = Trim::Standard) const {
        return [this, aPaint, aTrim](MaterialId aFinish) {
            if (FollowsPaint(aFinish))
                return PaintMaterial(aFinish, aPaint);
            if (FollowsTrim(aFinish))
                return TrimMaterial(aFinish, aTrim, _Order.Style);
            Material material = CommonMaterial(aFinish);
            material.Shared = _Order.UsesSharedMaterials;
            return material;
        };
    }

    void AddFixedParts() {
        // Baked before the mesh is split by finish, so that the chassis, the painted and the
        // trimmed pieces all take their light along into the copies.
        BakeAmbientLight(_Fixed, {&_Shade});
        const Mesh chassis =
            _Fixed.Filtered([](MaterialId aFinish) { return !FollowsPaint(aFinish) && !FollowsTrim(aFinish); });
        _Writer.AddPart(CHASSIS_PART, _Writer.Store(chassis), PaletteOf());
        // Stored once for all paints: three paints make three body parts on one mesh, and an order
        // without paints gets no body part.
        const auto painted = _Writer.Store(_Fixed.Filtered(FollowsPaint));
        for (const Paint& paint : _Order.Paints)
            _Writer.AddPart(BodyPart(paint), painted, PaletteOf(paint));
        const auto trimmed = _Writer.Store(_Fixed.Filtered(FollowsTrim));
        for (const Trim trim : _Order.Trims)
            _Writer.AddPart(TrimPart(trim), trimmed, PaletteOf({}, trim));
    }

    // A part that comes and goes is shaded by the bike and by itself, but leaves no shade on the bike.
    GlbWriter::StoredMesh StoreRemovable(Mesh aMesh) {
        const Occluder own(aMesh.Filtered(IsOpaque));
        BakeAmbientLight(aMesh, {&_Shade, &own});
        return _Writer.Store(aMesh);
    }

    void AddPlainPart(const QString& aName, const Mesh& aMesh) {
        _Writer.AddPart(aName, StoreRemovable(aMesh), PaletteOf());
    }

    void AddAccessory(AccessoryShape aShape) {
        const auto stored = StoreRemovable(Accessory(_Bike, aShape));
        // An unpainted shape runs through a list of one default paint and so gets exactly one
        // part, even if the order has no paints. A painted shape gets none in that case.
        for (const Paint& paint : IsPainted(aShape) ? _Order.Paints : std::vector<Paint>(1))
            _Writer.AddPart(AccessoryPart(aShape, paint), stored, PaletteOf(paint));
    }

    // An exhibit has the same size and place in every bundle, whatever the bike's scale.
    void AddExhibit(Technology aTechnology) {
        const Exhibit exhibit = BuildExhibit(aTechnology, _Bike.Cylinders);
        // Divided by the scale that the writer was given, which cancels it out. With a bike scale
        // of 1.25, a target at 0.5 m is placed at 400, and 400 * 0.00125 is 0.5 again. The
        // enlargement is divided by the bike's scale for the same reason.
        const Vec3 centre = ViewOf(aTechnology).Target / (METRES_PER_MILLIMETRE * _Bike.Scale);
        const glm::mat4 placement =
            glm::scale(glm::translate(glm::mat4(1), centre), Vec3(exhibit.Enlargement / _Bike.Scale));
        _Writer.AddAnimatedPart(TechnologyPart(aTechnology), exhibit.Pieces, placement, exhibit.Seconds, PaletteOf());
    }

    // Members are initialised in the order declared here, and _Fixed, _Shade and _Writer each read
    // members above them, so the order must stay. _Order is a reference: the caller's order has to
    // outlive the assembly.
    const BikeOrder& _Order;
    const Layout& _Bike;
    Mesh _Fixed;
    // Made of the opaque pieces of the fixed parts and both seats. The silencer, the screen and
    // the accessories are not in it.
    Occluder _Shade;
    GlbWriter _Writer;
};

} // namespace

QByteArray BuildBikeBundle(const BikeOrder& aOrder) {
    return BundleAssembly(aOrder).Build();
}

QByteArray BuildMaterialBundle() {
    GlbWriter writer("materials", 1);
    // FINISH_COUNT itself is left out. A finish that bikes take from the shared bundle has to lie
    // within this range to be found there.
    for (MaterialId finish = PLASTIC; finish < FINISH_COUNT; ++finish)
        writer.AddMaterial(CommonMaterial(finish));
    return writer.Finish();
}

} // namespace Orvex::Sample
