/*
 * Puts the older screens on top of a running application and gives the tests their common steps.
 * Begin reaches the home menu first, then loads the screens as one document, hangs them into the
 * canvas and registers a mediator for each view, which therefore has to exist by then. The
 * destructor takes the document down before the base class ends the application.
 */
#include "tests/journeys/older/OlderJourney.h"

#include "platform/storage/Files.h"
#include "screens/browse/older/categories/CategoriesPanelMediator.h"
#include "screens/browse/older/country/CountryPanelMediator.h"
#include "screens/browse/older/menu/MenuButtonMediator.h"
#include "screens/browse/older/menu/MenuMediator.h"
#include "screens/browse/older/models/ModelsPanelMediator.h"

namespace Orvex::Testing {

using namespace Bikes::View::Components;
using namespace Bikes::View::Mediators;

// They are a document of their own, whose bindings would see the main scene being taken apart.
OlderJourney::~OlderJourney() {
    // A test that never called Begin has no such document.
    if (SceneObject* screens = Scene::Find("OlderScreens"))
        screens->Destroy();
    StepFrames();
}

void OlderJourney::Begin(ScreenOrientation aOrientation) {
    ReachHome();
    // Drops whatever was planted on the host. A replaced range has done its work by now, as the
    // home menu has loaded it, but a stall meant for these screens must be set after this call.
    Host.ClearFaults();
    SceneObject* screens = LoadQml(R"(import Orvex.Browse
        Element {
            name: "OlderScreens"
            anchors.fill: parent
            ModelsPanelScene {}
            CategoriesPanelScene { MenuButtonScene {} }
            CountryPanelScene {}
            SideMenuScene {}
        })");
    screens->SetParent(Scene::Find("Canvas"));
    screens->stackBefore(Scene::Find("SettingsPanel"));

    Facade& facade = Bikes::ApplicationFacade::GetInstance();
    facade.RegisterMediator<MenuMediator>(Scene::FindOfType<MenuView>());
    facade.RegisterMediator<MenuButtonMediator>(Scene::Find<MenuButtonView>("MenuButton"));
    facade.RegisterMediator<Bikes::View::Mediators::Settings::CountryPanelMediator>(Scene::FindOfType<CountryPanel>());
    facade.RegisterMediator<CategoriesPanelMediator>(Scene::FindOfType<CategoriesPanelView>());
    facade.RegisterMediator<ModelsPanelMediator>(Scene::FindOfType<ModelsPanel::ModelsPanelView>());
    Scene::Find<MenuButtonView>("MenuButton")->Show(0, 0);
    Screen::SetOrientation(aOrientation);
    StepFrames(2);
}

void OlderJourney::MakeEveryModelStreet() {
    QByteArray text = ReadFile(ORVEX_SAMPLE_DIR "/api/products/v1/en-GB/bikes.json").value();
    // The sample names its host by a placeholder, which has to become the address of the running
    // one.
    Json range = ParseJsonObject(text.replace(Sample::SampleHost::HOST_PLACEHOLDER, Host.Root().toUtf8()));
    Json bikes = Json::array();
    for (Json& category : range["categories"])
        for (const Json& bike : std::exchange(category["bikes"], Json::array()))
            bikes.push_back(bike);
    for (Json& category : range["categories"])
        if (category["id"] == "street")
            category["bikes"] = bikes;
    Host.Replace("/en-GB/bikes", WriteJson(range));
}

void OlderJourney::OpenCategories() {
    GoTo(ApplicationState::Categories);
    WaitForThumbnails();
}

void OlderJourney::WaitForThumbnails() {
    WaitFor("the categories", [] { return Scene::FindOfType<CategoriesPanelView>()->IsShown(); });
    // The panel counts as shown before its thumbnails have finished rising.
    Advance(2.2f);
}

} // namespace Orvex::Testing
