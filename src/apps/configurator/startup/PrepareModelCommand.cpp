/*
 * Fills the facade with the proxies that the later start-up steps and the commands retrieve. It
 * runs after the commands are mapped and before the mediators are registered, so both sides are in
 * place around it. StartLoads and DataLoadedCommand use the retrieved proxies without a null
 * check, so a registration they depend on cannot be dropped from here alone.
 */
#include "apps/configurator/startup/PrepareModelCommand.h"

#include "apps/configurator/ApplicationBehaviour.h"
#include "apps/configurator/ApplicationFacade.h"
#include "core/loading/AssetBundlesProxy.h"
#include "core/loading/JSONProxy.h"
#include "core/loading/TexturesProxy.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/catalogue/AccessoryCatalogueProxy.h"
#include "model/configure/ColorsProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/configure/PricingProxy.h"
#include "model/dialogs/ErrorDialogProxy.h"
#include "model/features/USPCameraProxy.h"
#include "model/features/USPFeatureProxy.h"
#include "model/links/LinksProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/media/MediaProxy.h"
#include "model/notices/SettingsProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/sharing/CameraProxy.h"
#include "model/sharing/ShareProxy.h"
#include "model/state/ApplicationProxy.h"
#include "platform/scene/Scene.h"
#include "showroom/ar/ARProxy.h"

namespace Orvex::Bikes::Controller::Commands::Prepare {

using namespace Core::Model::Proxies::Loading;
using namespace Model::Proxies;

void PrepareModelCommand::Execute(const Notification& aNotification) {
    Facade& facade = GetFacade();
    facade.RegisterProxy<AnalyticsProxy>();
    // Reads the ApplicationBehaviour pointer from the notification, so this command has to be run
    // by STARTUP. LogApplicationStartedCommand later runs its task on this proxy.
    facade.RegisterProxy<ApplicationProxy>(aNotification.Body(ApplicationFacade::STARTUP));
    // Built by hand, unlike its neighbours, so that event logging is on before the facade takes
    // ownership. After the move, documents is null.
    auto documents = std::make_unique<JSONProxy>();
    documents->SetEventLogging(true);
    facade.RegisterProxy(std::move(documents));
    facade.RegisterProxy<AssetBundlesProxy>();
    facade.RegisterProxy<TexturesProxy>();
    facade.RegisterProxy<LocalizationProxy>();
    facade.RegisterProxy<ProductData::ProductDataProxy>();
    facade.RegisterProxy<CameraProxy>();
    // The lookup happens once, here, so the bike configuration has to be in the scene by now.
    facade.RegisterProxy<BikeProxy>(Scene::FindOfType<Bikes::Configuration::BikeConfiguration>());
    facade.RegisterProxy<ColorsProxy>();
    facade.RegisterProxy<AssetMappingProxy>();
    facade.RegisterProxy<MediaProxy>();
    facade.RegisterProxy<AccessoryCatalogueProxy>();
    facade.RegisterProxy<ARProxy>();
    facade.RegisterProxy<ConfigureProxy>();
    facade.RegisterProxy<PricingProxy>();
    facade.RegisterProxy<ShareProxy>();
    facade.RegisterProxy<LinksProxy>();
    facade.RegisterProxy<USPCameraProxy>();
    facade.RegisterProxy<OnBoardingProxy>();
    facade.RegisterProxy<USPFeatureProxy>();
    facade.RegisterProxy<SettingsProxy>();
    facade.RegisterProxy<ErrorDialogProxy>();
}

} // namespace Orvex::Bikes::Controller::Commands::Prepare
