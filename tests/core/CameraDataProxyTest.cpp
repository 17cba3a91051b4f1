/*
 * Checks that camera presets load from their document, that a failed load can be retried, and that
 * a camera can be asked for by a yaw angle in place of a name.
 */
#include "core/camera/CameraDataProxy.h"

#include "core/notes/OrvexCoreNotes.h"
#include "tests/core/HostedTest.h"

namespace Orvex::Testing {
namespace {

using Bikes::View::Components::Cameras::CameraTransform;
using Core::Model::Proxies::CameraDataProxy;
using CameraPresets = HostedTest;

TEST_F(CameraPresets, ANullDocumentIsAFailedLoadThatCanBeRetried) {
    auto* presets = _Facade.RegisterProxy<CameraDataProxy>();
    int announcements = 0;
    Count(Core::Controller::Notes::OrvexCoreNotes::CAMERA_DATA_LOADED, announcements);
    // This text is not JSON, so the load ends in an error dialog and sends no loaded note; the
    // single announcement counted below belongs to the retry.
    Serve("Data/1/cameradata/index.JSON", "<html>");
    presets->LoadData();
    ASSERT_TRUE(StepUntil([&] { return !_Dialogs.empty(); }));
    EXPECT_FALSE(presets->Loaded());

    Serve("Data/1/cameradata/index.JSON", R"({"cameradata":[{"preset":"side","zpos":-3,"yrot":90,"fov":30}]})");
    _Dialogs[0].RetryCallback();
    ASSERT_TRUE(StepUntil([&] { return presets->Loaded(); }));
    EXPECT_EQ(announcements, 1);
    // Fields that the preset leaves out, such as xpos, count as zero.
    EXPECT_EQ(presets->CameraData().at(0).Position, Vector3(0, 0, -3));
    EXPECT_EQ(presets->CameraData().at(0).Rotation, Vector3(0, 90, 0));
}

TEST_F(CameraPresets, AnIdThatIsANumberIsTheYaw) {
    const CameraDataProxy presets;
    EXPECT_NEAR(presets.GetCamera("90.5").Yaw(), 90.5, 1e-3);
    // "NaN" and "inf" could pass as numbers in a conversion, but get the default camera like an
    // unknown name.
    for (const char* id : {"front", "NaN", "inf", ""})
        EXPECT_EQ(presets.GetCamera(id), CameraTransform()) << id;
}

} // namespace
} // namespace Orvex::Testing
