// The configurator without its splash and introduction. It ends once the home menu has been drawn with its picture.

#include "apps/configurator/Scenes.h"
#include "core/configuration/PackedContent.h"
#include "model/bike/BikeProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "platform/device/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/storage/StoredSettings.h"
#include "screens/browse/home/RangeMenuView.h"

#include <QQuickWindow>

#include <cstdlib>

using namespace Orvex;

int main(int aArgc, char** aArgv) {
    using namespace Bikes::Model::Proxies;

    Runtime runtime(aArgc, aArgv, "configurator");
    Core::MountPackedContent();
    OnBoardingProxy().SaveOnBoarding(OnBoardingProxy::ONBOARDING1);
    // Without a last bike the home picture is drawn at random, and may not have been cached yet.
    StoredSettings::SetString(BikeProxy::LAST_STORED_BIKE_PLAYER_PREFS_KEY, BikeProxy::DEFAULT_MODEL);
    Runtime::OpenWindow("Orvex Configurator");
    Scene::Load(QUrl(Bikes::Scenes::MAIN));

    const auto* home = Scene::FindOfType<Bikes::View::Components::RangeMenuView>();
    QObject::connect(&Screen::Window(), &QQuickWindow::frameSwapped, [home] {
        if (home->Visible() && !home->GetLocalizableText().empty())
            std::_Exit(EXIT_SUCCESS);
    });
    runtime.Run();
    return EXIT_FAILURE;
}
