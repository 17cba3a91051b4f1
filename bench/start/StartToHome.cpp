// The configurator without its splash and introduction. It ends once the home menu has been drawn with its picture.

#include "apps/configurator/Scenes.h"
#include "core/configuration/PackedContent.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "platform/device/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "screens/browse/home/RangeMenuView.h"

#include <QQuickWindow>

#include <cstdlib>

using namespace Orvex;

int main(int aArgc, char** aArgv) {
    using Bikes::Model::Proxies::OnBoardingProxy;

    Runtime runtime(aArgc, aArgv, "configurator");
    Core::MountPackedContent();
    OnBoardingProxy().SaveOnBoarding(OnBoardingProxy::ONBOARDING1);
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
