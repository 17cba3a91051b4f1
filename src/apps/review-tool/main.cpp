/*
 * Runs the review tool: the packed content is mounted before the window opens and the scene loads,
 * and the runtime's result becomes the exit code.
 */
#include "apps/review-tool/ApplicationBehaviour.h"
#include "core/configuration/PackedContent.h"
#include "platform/device/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

using namespace Orvex;

int main(int aArgc, char** aArgv) {
    Runtime runtime(aArgc, aArgv, "review-tool");
    Core::MountPackedContent();
    Runtime::OpenWindow("Orvex Review Tool", ScreenOrientation::LandscapeLeft);
    Scene::Load(QUrl(ReviewTool::ApplicationBehaviour::SCENE));
    return runtime.Run();
}
