/*
 * Builds sample bikes and reads the resulting binary glTF back, to check that they fit the
 * showroom's space and stay within the limits on triangles and bytes. The fullest order of each
 * body style is measured through the JSON description in the bundle, without decoding any
 * geometry. Two further tests check that equal orders give equal bytes and that an unsuitable
 * accessory is refused.
 */
#include "sample/bikes/BikeBuilder.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orvex::Sample {
namespace {

const Paint RED{"red", Qt::red, Qt::white};
const Paint BLUE{"blue", Qt::blue, Qt::gray};

// Asks for both paints, each shape offered for the style and all the trims listed, so that the
// size limit is tested on a full bundle.
BikeOrder EverythingFor(BodyStyle aStyle) {
    return {"Bike", aStyle, {RED, BLUE}, OfferedShapes(aStyle), {Trim::Standard, Trim::Premium, Trim::Special}};
}

// A binary glTF has a 12-byte header, then the JSON chunk: its length at byte 12, its type at 16
// and its text from 20. The length is little-endian on any host.
nlohmann::json DescriptionIn(const QByteArray& aBundle) {
    return nlohmann::json::parse(aBundle.mid(20, qFromLittleEndian<quint32>(aBundle.data() + 12)).toStdString());
}

class EveryStyle : public testing::TestWithParam<BodyStyle> {};

TEST_P(EveryStyle, FitsTheShowroomAndItsBudgetsWithEveryAccessory) {
    // In metres, as glTF has it: 2.2 long, 1.3 high and 0.7 wide, with a millimetre below the
    // ground for rounding.
    const glm::vec3 low(-1.1f, -0.001f, -0.35f);
    const glm::vec3 high(1.1f, 1.3f, 0.35f);
    // Only these parts count towards the triangles, while the bounds are checked for the others
    // too.
    const QStringList standard = StandardParts(GetParam()) << BodyPart(RED) << TrimPart(Trim::Standard);

    const QByteArray bundle = BuildBikeBundle(EverythingFor(GetParam()));

    const auto gltf = DescriptionIn(bundle);
    int shownTriangles = 0;
    for (const int index : gltf["scenes"][0]["nodes"]) {
        const auto& part = gltf["nodes"][index];
        if (!part.contains("mesh"))
            continue;
        for (const auto& primitive : gltf["meshes"][part["mesh"].get<int>()]["primitives"]) {
            // glTF requires the minimum and maximum of positions to be stated, so no vertex has to
            // be read.
            const auto& positions = gltf["accessors"][primitive["attributes"]["POSITION"].get<int>()];
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(positions["min"][axis].get<float>(), low[axis]) << part["name"];
                EXPECT_LE(positions["max"][axis].get<float>(), high[axis]) << part["name"];
            }
            // Three indices make a triangle, so 240,000 of them meet the lower limit of 80,000.
            if (standard.contains(QString::fromStdString(part["name"])))
                shownTriangles += gltf["accessors"][primitive["indices"].get<int>()]["count"].get<int>() / 3;
        }
    }
    EXPECT_GE(shownTriangles, 80'000);
    EXPECT_LE(shownTriangles, 250'000);
    EXPECT_LE(bundle.size(), 8'000'000);
}

INSTANTIATE_TEST_SUITE_P(BikeBuilder, EveryStyle,
                         testing::Values(BodyStyle::Sports, BodyStyle::Adventure, BodyStyle::Tourer, BodyStyle::Naked,
                                         BodyStyle::Scrambler, BodyStyle::Scooter));

TEST(BikeBuilder, GivesTheSameBytesEveryTime) {
    const BikeOrder order{"Bike", BodyStyle::Scooter, {RED}};

    // A plain truth check keeps megabytes of bundle out of the message if it fails.
    EXPECT_TRUE(BuildBikeBundle(order) == BuildBikeBundle(order));
}

TEST(BikeBuilder, RefusesAShapeThatDoesNotFitTheStyle) {
    const BikeOrder order{"Bike", BodyStyle::Scooter, {RED}, {AccessoryShape::TankBag}};

    EXPECT_THROW(BuildBikeBundle(order), std::invalid_argument);
}

} // namespace
} // namespace Orvex::Sample
