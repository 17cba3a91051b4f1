#include "apps/render-server/ApplicationBehaviour.h"
#include "core/configuration/PackedContent.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

using namespace Orvex;

int main(int aArgc, char** aArgv) {
    Runtime runtime(aArgc, aArgv, "render-server");
    Core::MountPackedContent();
    // Nobody watches, so the window stays closed and the stage draws only the pictures that are asked for.
    Scene::Load(QUrl(RenderServer::ApplicationBehaviour::SCENE));
    return runtime.Run();
}
