/*
 * Connects the scene's views with the facade by looking each one up and passing it to a new
 * mediator. It runs after the proxies are registered and before the loads start, so the mediators
 * are listening when the first load notifications go out. The lookups are made once, so a view
 * that enters the scene later gets no mediator from here. Views are found by type where the type
 * is enough, and otherwise by object name.
 */
#include "apps/configurator/startup/PrepareViewCommand.h"

#include "platform/scene/Scene.h"
#include "screens/browse/back/BackButtonMediator.h"
#include "screens/browse/bikes/BikeSelectMediator.h"
#include "screens/browse/dialogs/DisclaimerPanelMediator.h"
#include "screens/browse/dialogs/NotificationsPanelMediator.h"
#include "screens/browse/home/RangeMenuMediator.h"
#include "screens/browse/loading/ActivityIndicatorMediator.h"
#include "screens/browse/loading/LoadingPanelMediator.h"
#include "screens/browse/loading/UIBlockerMediator.h"
#include "screens/browse/onboarding/OnBoardingMediator.h"
#include "screens/browse/range/RangeSelectMediator.h"
#include "screens/browse/settings/SettingsMenuMediator.h"
#include "screens/browse/settings/SettingsPanelMediator.h"
#include "screens/browse/terms/TermsPanelMediator.h"
#include "screens/configure/blogs/BlogsMediator.h"
#include "screens/configure/catalogue/AccessoryCatalogueMediator.h"
#include "screens/configure/colours/ColorSelectorMediator.h"
#include "screens/configure/features/FeatureSliderMediator.h"
#include "screens/configure/missing/MissingAccessoryIconMediator.h"
#include "screens/configure/panel/ConfigureMediator.h"
#include "screens/configure/player/VideoPlayerMediator.h"
#include "screens/configure/share/ShareDialogMediator.h"
#include "screens/configure/shoplist/ShopListMediator.h"
#include "screens/configure/titles/TitleOverlayMediator.h"
#include "screens/configure/usermenu/UserMenuMediator.h"
#include "screens/configure/variants/BikeSelectorMediator.h"
#include "screens/configure/videos/BikeVideosMediator.h"
#include "showroom/ar/ARScreenMediator.h"
#include "showroom/ar/ShareButtonMediator.h"
#include "showroom/ar/StartARButtonMediator.h"
#include "showroom/ar/StopARButtonMediator.h"
#include "showroom/hints/ConfigureExploreFadeMediator.h"
#include "showroom/hints/RotateDeviceMediator.h"
#include "showroom/image/SceneImageMediator.h"
#include "showroom/model/ModelControllerMediator.h"
#include "showroom/view/ViewControllerMediator.h"

namespace Orvex::Bikes::Controller::Commands::Prepare {

using namespace View::Components;
using namespace View::Mediators;
using Vosk::StageLib::UI::FadeButton;

namespace {

// Gives each fade panel its own mediator under its own name. Three panels get NAME followed by 0,
// 1 and 2; with no panel, nothing is registered. The number follows the order of the search, so it
// does not identify a particular panel for good.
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
    // These two take no view from the scene, and being first they hear a notification before the
    // mediators of the screens.
    facade.RegisterMediator<ViewControllerMediator>();
    facade.RegisterMediator<ModelControllerMediator>();
    facade.RegisterMediator<BikeSelectorMediator>(Scene::FindOfType<BikeSelector>());
    // Looked up by type and name together, so renaming the object in the scene breaks the link
    // without a compile error.
    facade.RegisterMediator<ColorSelection::ColorSelectorMediator>(
        Scene::Find<View::Components::Configuration::ColorSelectorView>("ColorSelector"));
    facade.RegisterMediator<TitleOverlayMediator>(Scene::FindOfType<TitleOverlay>());
    // The three buttons share the type FadeButton, so only their names tell them apart. FindOfType
    // could hand the same button to each of these mediators.
    facade.RegisterMediator<StartARButtonMediator>(Scene::Find<FadeButton>("StartARButton"));
    facade.RegisterMediator<StopARButtonMediator>(Scene::Find<FadeButton>("StopARButton"));
    facade.RegisterMediator<ShareButtonMediator>(Scene::Find<FadeButton>("ARShareButton"));
    // Element is too general a type to search by, so the name picks out the right one.
    facade.RegisterMediator<ARScreenMediator>(Scene::Find<Element>("ShowroomScreens"));
    facade.RegisterMediator<SceneImageMediator>(Scene::FindOfType<SceneImage>());
    facade.RegisterMediator<ShareDialogMediator>(Scene::FindOfType<ShareDialog>());
    facade.RegisterMediator<ShopListMediator>(Scene::FindOfType<ShopList::ShopList>());
    facade.RegisterMediator<ConfigureMediator>(Scene::FindOfType<ConfigurePanelView>());
    // The place of this call counts as well: the fade panels hear a notification after the
    // configure panel and before the back button.
    RegisterFadeMediators(facade);
    facade.RegisterMediator<BackButtonMediator>(Scene::Find<MenuButtonView>("BackButton"));
    facade.RegisterMediator<FeatureSliderMediator>(Scene::FindOfType<FeatureSlider>());
    facade.RegisterMediator<UserMenuMediator>(Scene::FindOfType<UserMenuView>());
    facade.RegisterMediator<TermsPanelMediator>(Scene::FindOfType<TermsPanel>());
    facade.RegisterMediator<View::Mediators::Settings::SettingsPanelMediator>(Scene::FindOfType<SettingsPanelView>());
    facade.RegisterMediator<NotificationsPanelMediator>(Scene::FindOfType<NotificationsPanel>());
    facade.RegisterMediator<DisclaimerPanelMediator>(Scene::FindOfType<DisclaimerPanel>());
    // Looked up once because two mediators work on the same panel. The activity indicator's
    // mediator receives it beside its own view and, being registered first, hears a notification
    // before the panel's own mediator.
    auto* loadingPanel = Scene::Find<Loading::LoadingPanel>("LoadingPanel");
    facade.RegisterMediator<ActivityIndicatorMediator>(Scene::Find("ActivityIndicator"), loadingPanel);
    facade.RegisterMediator<LoadingPanelMediator>(loadingPanel);
    facade.RegisterMediator<UIBlockerMediator>(Scene::FindOfType<BlockerView>());
    // The browsing menus come after the activity indicator, the loading panel and the blocker, so
    // those three have heard a notification before a menu reacts to it.
    facade.RegisterMediator<RangeMenuMediator>(Scene::FindOfType<RangeMenuView>());
    facade.RegisterMediator<RangeSelectMediator>(Scene::FindOfType<RangeSelectView>());
    facade.RegisterMediator<BikeSelectMediator>(Scene::FindOfType<BikeSelectView>());
    facade.RegisterMediator<BikeVideosMediator>(Scene::FindOfType<BikeVideosView>());
    facade.RegisterMediator<SettingsMenuMediator>(Scene::FindOfType<SettingsMenuView>());
    facade.RegisterMediator<AccessoryCatalogueMediator>(Scene::FindOfType<AccessoryCatalogueView>());
    facade.RegisterMediator<RotateDeviceMediator>(Scene::FindOfType<RotateDeviceView>());
    facade.RegisterMediator<MissingAccessoryIconMediator>(Scene::FindOfType<MissingAccessoryIconOverlay>());
    facade.RegisterMediator<VideoPlayerMediator>(Scene::FindOfType<VideoPlayerView>());
    facade.RegisterMediator<OnBoardingMediator>(Scene::FindOfType<OnBoardingView>());
    // A mediator added below this line hears a notification after the others; put it higher if one
    // of them depends on its reaction.
    facade.RegisterMediator<BlogsMediator>(Scene::FindOfType<BlogsView>());
}

} // namespace Orvex::Bikes::Controller::Commands::Prepare
