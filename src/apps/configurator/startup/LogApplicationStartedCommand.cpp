/*
 * Ends the start-up sequence by handing a coroutine to ApplicationProxy and returning at once. The
 * coroutine waits a frame, shows the activity indicator, stamps the start time and asks the
 * proxies for their data. DataLoadedCommand later reads that stamp and hides the indicator under
 * the same key.
 */
#include "apps/configurator/startup/LogApplicationStartedCommand.h"

#include "apps/configurator/startup/DataLoadedCommand.h"
#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/features/USPCameraProxy.h"
#include "model/features/USPFeatureProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/media/MediaProxy.h"
#include "model/notices/SettingsProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::Controller::Commands {

using namespace Model::Proxies;
using Core::Model::Proxies::Loading::AssetBundlesProxy;

namespace {

// The task ends with the application behaviour, and so does not outlive the facade.
Task StartLoads(Facade* aFacade) {
    co_await NextFrame();
    aFacade->SendNotification(Notes::OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(DataLoadedCommand::ACTIVITY));
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_START, "Splash Screen");
    // Has to precede the loads: DataLoadedCommand measures the start from this time, whichever
    // load ends last.
    DataLoadedCommand::StartLoadTime = QDateTime::currentDateTime();

    aFacade->RetrieveProxy<LocalizationProxy>()->LoadRegions();
    aFacade->RetrieveProxy<AssetBundlesProxy>()->LoadManifests();
    aFacade->RetrieveProxy<AssetMappingProxy>()->LoadData();
    aFacade->RetrieveProxy<USPCameraProxy>()->LoadData();
    aFacade->RetrieveProxy<MediaProxy>()->LoadData();
    aFacade->RetrieveProxy<OnBoardingProxy>()->LoadData();
    aFacade->RetrieveProxy<USPFeatureProxy>()->LoadData();
    // The settings are not among the flags DataLoadedCommand checks, so this load does not hold
    // back the first screen.
    aFacade->RetrieveProxy<SettingsProxy>()->LoadData();
}

} // namespace

void LogApplicationStartedCommand::Execute(const Notification&) {
    // StartLoads takes the facade, not this command, so nothing of the command is used after the
    // wait.
    RetrieveProxy<ApplicationProxy>()->RunTask(StartLoads(&GetFacade()));
}

} // namespace Orvex::Bikes::Controller::Commands
