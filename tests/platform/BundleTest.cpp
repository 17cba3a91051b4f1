/*
 * Builds small GLB files in memory, opens them as bundles and checks the scene parts that come out
 * or the BundleError that is thrown. Most tests start from the same two-part bike, change its
 * document or bytes and save it again. Open answers through a promise in a later frame, whereas
 * Read returns the bundle directly, so tests of content and damage need no frames.
 */
#include "tests/platform/TestGlb.h"

#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/bundle/AssetBundle.h"
#include "tests/support/Driver.h"

#include <random>

namespace Orvex::Testing {
namespace {

using Json = TestGlb::Json;

// The edits further down address this document by index, so adding or reordering parts here
// changes what they hit.
TestGlb TwoParts() {
    TestGlb glb("Bike");
    glb.AddSquare("Tank", TestGlb::Unlit(1, 0, 0), {1, 2, 3});
    glb.AddSlide(glb.AddSquare("Piston", TestGlb::Unlit(0, 1, 0)), {0, 0, 4});
    return glb;
}

TEST(Bundle, OpensInALaterFrameWithItsNamesAndMirroredDepth) {
    const auto opening = AssetBundle::Open(TwoParts().Save());
    EXPECT_TRUE(opening.IsPending());
    const auto bundle = Settle(opening).Value();

    EXPECT_EQ(bundle->Name(), "Bike");
    EXPECT_EQ(bundle->AssetNames(), QStringList({"Tank", "Piston"}));
    // The file's z of 3 arrives as -3, because depth is mirrored on reading.
    EXPECT_EQ(bundle->Instantiate("Copy", nullptr)->Find<Node3D>("Tank")->Position(), Vector3(1, 2, -3));
}

TEST(Bundle, AnimatesAPartInALoopThatCanBeHeld) {
    const Node3D* bike = AssetBundle::Read(TwoParts().Save())->Instantiate("Copy", nullptr);
    EXPECT_FALSE(bike->Find<Animator>("Tank"));
    const auto* piston = bike->Find<Node3D>("Piston");

    StepFrames(5, 0.5f);
    // The slide ends at z 4, mirrored to -4. After 5 steps of 0.5 s the piston is a quarter of the
    // way there, at -1.
    EXPECT_NEAR(piston->Position().z, -1, 1e-4);

    // Rebind returns the part to its starting pose, and speed 0 keeps it there although another
    // frame passes.
    piston->GetComponent<Animator>()->Rebind();
    piston->GetComponent<Animator>()->SetSpeed(0);
    StepFrames(1, 0.5f);
    EXPECT_EQ(piston->Position(), Vector3(0));
}

TEST(Bundle, TakesOnlySharedMaterialsFromADependency) {
    TestGlb bike("Bike");
    // Both materials have a namesake in the library, but just "Chrome" is marked as shared. The
    // fork therefore takes the roughness 0.25, and the tank keeps 1, the glTF default.
    bike.AddSquare("Fork", {{"name", "Chrome"}, {"extras", {{"shared", true}}}});
    bike.AddSquare("Tank", {{"name", "Paint"}});
    TestGlb library("materials");
    for (const char* name : {"Paint", "Chrome"})
        library.Document["materials"].push_back(
            {{"name", name}, {"pbrMetallicRoughness", {{"roughnessFactor", 0.25}}}});

    const auto bundle = AssetBundle::Read(bike.Save());
    bundle->TakeMaterialsFrom(*AssetBundle::Read(library.Save()));

    const Node3D* copy = bundle->Instantiate("Copy", nullptr);
    EXPECT_EQ(copy->Find<MeshRenderer>("Fork")->Primitives()[0].Material->Surface().Roughness, 0.25f);
    EXPECT_EQ(copy->Find<MeshRenderer>("Tank")->Primitives()[0].Material->Surface().Roughness, 1);
}

TEST(Bundle, ReadsTheDependencyManifest) {
    const auto bundle = AssetBundle::Read(TestGlb::Save(R"({"AssetBundleManifest": {"Bike": ["a", "b"]}})"));
    EXPECT_EQ(bundle->Manifest(), DependencyManifest({{"Bike", {"a", "b"}}}));
    EXPECT_THROW(AssetBundle::Read(TestGlb::Save(R"({"AssetBundleManifest": {"Bike": 3}})")), BundleError);
}

TEST(Bundle, RefusesHostileDocuments) {
    // Each pass wraps the value in one more array, giving a document nested 200 levels deep.
    Json nested;
    for (int depth = 0; depth < 200; ++depth)
        nested = Json::array({nested});
    // Each edit alone must be enough for a refusal. The count 4611686018427387904 is 2^62:
    // multiplied by 4 bytes it wraps to 0 in 64 bits, so a size check that simply multiplies would
    // let it pass.
    const std::pair<const char*, Json> edits[] = {
        {"/buffers/0/uri", "/etc/passwd"},
        {"/images/0/uri", "../picture.png"},
        {"/bufferViews/0/byteOffset", 1 << 30},
        {"/bufferViews/0/buffer", 7},
        {"/accessors/0/count", 4611686018427387904},
        {"/accessors/0/byteOffset", 8},
        {"/accessors/0/count", 5},
        {"/accessors/3/count", 1},
        {"/meshes/0/primitives/0/indices", 1},
        {"/meshes/0/primitives/0/attributes/NORMAL", 3},
        {"/meshes/0/primitives/0/material", 9},
        {"/materials/0/normalTexture/index", 0},
        {"/nodes/0/children", {0}},
        {"/nodes/0/mesh", 9},
        {"/nodes/0/translation/0", 1e300},
        {"/scenes/0/nodes/0", -1},
        {"/extras", nested},
    };
    for (const auto& [pointer, value] : edits) {
        TestGlb glb = TwoParts();
        // Assigning through a JSON pointer creates what is not there yet, so an edit can add an
        // entry as well as change one.
        glb.Document[Json::json_pointer(pointer)] = value;
        EXPECT_THROW(AssetBundle::Read(glb.Save()), BundleError) << pointer;
    }
}

TEST(Bundle, RefusesAMissingOrCutFileAndSurvivesRandomDamage) {
    EXPECT_TRUE(Settle(AssetBundle::Open(Sandbox::Folder() + "/none")).Error().As<BundleError>());

    const QByteArray whole = TwoParts().Bytes();
    // The lengths give an empty file, one shorter than the 12-byte GLB header, one cut soon after
    // the header, and one lacking its last 4 bytes.
    for (const qsizetype length : {qsizetype(0), qsizetype(11), qsizetype(30), whole.size() - 4})
        EXPECT_THROW(AssetBundle::Read(TestGlb::Save(whole.left(length))), BundleError) << length;

    // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 200; ++attempt) {
        QByteArray damaged = whole;
        // Overwriting with digits often leaves the JSON readable but with other numbers, which
        // takes the damage past the parser and into the reader's own checks.
        damaged[qsizetype(random() % whole.size())] = char('0' + random() % 10);
        try {
            // Some damage changes nothing that matters, so success is accepted too; an exception
            // other than BundleError fails the test.
            AssetBundle::Read(TestGlb::Save(damaged))->Instantiate("Copy", nullptr)->Destroy();
        } catch (const BundleError&) {
        }
    }
}

} // namespace
} // namespace Orvex::Testing
