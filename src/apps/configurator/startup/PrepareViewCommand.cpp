#include "apps/configurator/startup/PrepareViewCommand.h"

#include "platform/scene/Scene.h"
#include "showroom/hints/ConfigureExploreFadeMediator.h"
#include "showroom/hints/RotateDeviceMediator.h"
#include "showroom/image/SceneImageMediator.h"
#include "showroom/model/ModelControllerMediator.h"
#include "showroom/view/ViewControllerMediator.h"

namespace Orvex::Bikes::Controller::Commands::Prepare {

using namespace View::Components;
using namespace View::Mediators;

namespace {

void RegisterFadeMediators(Facade& aFacade) {
    int index = 0;
    for (auto* panel : Scene::FindAllOfType<ConfigureExploreFadeMediator::Component>())
        aFacade.RegisterMediator<ConfigureExploreFadeMediator>(panel, ConfigureExploreFadeMediator::NAME +
                                                                          QString::number(index++));
}

} // namespace

// Mediators hear each notification in this order.
void PrepareViewCommand::Execute(const Notification&) {
    Facade& facade = GetFacade();
    facade.RegisterMediator<ViewControllerMediator>();
    facade.RegisterMediator<ModelControllerMediator>();
    facade.RegisterMediator<SceneImageMediator>(Scene::FindOfType<SceneImage>());
    RegisterFadeMediators(facade);
    facade.RegisterMediator<RotateDeviceMediator>(Scene::FindOfType<RotateDeviceView>());
}

} // namespace Orvex::Bikes::Controller::Commands::Prepare
