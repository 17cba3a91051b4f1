#include "apps/configurator/Scenes.h"
#include "core/configuration/PackedContent.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/storage/StoredSettings.h"

using namespace Orvex;

int main(int aArgc, char** aArgv) {
    Runtime runtime(aArgc, aArgv, "configurator");
    Core::MountPackedContent();
    StoredSettings::CountLaunch();
    Runtime::OpenWindow("Orvex Configurator");
    Scene::Load(QUrl(Bikes::Scenes::SPLASH));
    return runtime.Run();
}
