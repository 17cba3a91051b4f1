#include "apps/configurator/Scenes.h"
#include "core/configuration/PackedContent.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/storage/StoredSettings.h"

#include <QtWebView>

using namespace Orvex;

int main(int aArgc, char** aArgv) {
    // The video player's web view sets up its engine before the application exists, as the engine asks. The engine's
    // library itself is loaded only when the first page opens.
    Runtime runtime(aArgc, aArgv, "configurator", &QtWebView::initialize);
    Core::MountPackedContent();
    StoredSettings::CountLaunch();
    Runtime::OpenWindow("Orvex Configurator");
    Scene::Load(QUrl(Bikes::Scenes::SPLASH));
    return runtime.Run();
}
