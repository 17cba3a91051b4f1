/*
 * Builds the table that leads from a notification to the command that handles it. Senders name
 * only a note, and this is where the start-up, selection, AR, sharing and localization notes get
 * their handlers. Several notes may share one command type, which can then tell them apart by the
 * notification's name, as DataLoadedCommand does. The table has to be filled before the proxies
 * and mediators are registered and the loads begin, or an early notification would find no
 * command.
 */
#include "apps/configurator/startup/PrepareControllerCommand.h"

#include "apps/configurator/startup/DataLoadedCommand.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/analytics/LogJSONProxyEventsCommand.h"
#include "model/commands/DeselectModelCommand.h"
#include "model/commands/FeatureCommands.h"
#include "model/commands/PreviewItemCommand.h"
#include "model/commands/SelectBikeItemCommand.h"
#include "model/commands/SelectModelCommand.h"
#include "model/commands/SelectVariantCommand.h"
#include "model/commands/UpdateAssetLoadedCommand.h"
#include "model/dialogs/ErrorNotificationCommand.h"
#include "model/dialogs/NotificationCommand.h"
#include "model/dialogs/OpenUrlCommand.h"
#include "model/localization/LocaleChangeCommand.h"
#include "model/localization/RegisterTextElementCommand.h"
#include "model/sharing/ShareImageCommands.h"
#include "model/state/BackCommand.h"
#include "model/state/SetApplicationStateCommand.h"
#include "model/state/SetMenuStateCommand.h"
#include "showroom/ar/ARCommands.h"
#include "showroom/view/ShareCommand.h"

namespace Orvex::Bikes::Controller::Commands::Prepare {

using namespace Commands::Configuration;
using Core::Controller::Notes::OrvexCoreNotes;
using Notes::OrvexBikesNotes;

// No note is named twice below, so the order of these lines does not decide which command a note
// gets.
void PrepareControllerCommand::Execute(const Notification&) {
    Facade& facade = GetFacade();
    // This is one of eight notes that run DataLoadedCommand; the other seven are registered
    // further down, from PRODUCT_DATA_LOADED on. A load that the gate waits for needs a note that
    // leads there, because the gate looks at its flags only when it runs.
    facade.RegisterCommand<DataLoadedCommand>(OrvexCoreNotes::ASSET_MANIFEST_LOADED);
    facade.RegisterCommand<DeselectModelCommand>(OrvexCoreNotes::REMOVE_MODEL);
    facade.RegisterCommand<NotificationCommand>(OrvexCoreNotes::REQUEST_NOTIFICATION);
    facade.RegisterCommand<LogJSONProxyEventsCommand>(OrvexCoreNotes::JSONPROXY_LOG_EVENT);
    facade.RegisterCommand<SetApplicationStateCommand>(OrvexBikesNotes::SET_APPLICATION_STATE);
    facade.RegisterCommand<SetMenuStateCommand>(OrvexBikesNotes::SET_MENU_STATE);
    // Both back notes run the same command, so a change to BackCommand affects the two of them.
    facade.RegisterCommand<BackCommand>(OrvexBikesNotes::BACK_PRESSED);
    facade.RegisterCommand<BackCommand>(OrvexBikesNotes::HARD_BACK_PRESSED);
    // Bike features and USP features have separate sets of select, next and previous commands. A
    // change to how one set steps does not carry over to the other.
    facade.RegisterCommand<SelectBikeFeatureCommand>(OrvexBikesNotes::SELECT_BIKE_FEATURE);
    facade.RegisterCommand<SelectNextBikeFeatureCommand>(OrvexBikesNotes::SELECT_NEXT_BIKE_FEATURE);
    facade.RegisterCommand<SelectPreviousBikeFeatureCommand>(OrvexBikesNotes::SELECT_PREVIOUS_BIKE_FEATURE);
    facade.RegisterCommand<SelectBikeUSPFeatureCommand>(OrvexBikesNotes::SELECT_BIKE_USP_FEATURE);
    facade.RegisterCommand<SelectNextUSPFeatureCommand>(OrvexBikesNotes::SELECT_NEXT_USP_FEATURE);
    facade.RegisterCommand<SelectPreviousUSPFeatureCommand>(OrvexBikesNotes::SELECT_PREVIOUS_USP_FEATURE);
    facade.RegisterCommand<SelectVariantCommand>(OrvexBikesNotes::SELECT_VARIANT);
    facade.RegisterCommand<SelectModelCommand>(OrvexBikesNotes::SELECT_MODEL);
    // Mind the similar names: this is not BIKE_DATA_LOADED, which DataLoadedCommand sends when the
    // model list is ready and which gets no command here.
    facade.RegisterCommand<SelectModelCommand>(OrvexBikesNotes::BIKE_MODEL_DATA_LOADED);
    // Setting a colour, adding an item and removing one all go through one command type, so a
    // change made for one of them has to hold for the other two.
    facade.RegisterCommand<SelectBikeItemCommand>(OrvexBikesNotes::SET_COLOR);
    facade.RegisterCommand<SelectBikeItemCommand>(OrvexBikesNotes::ADD_ITEM);
    facade.RegisterCommand<SelectBikeItemCommand>(OrvexBikesNotes::REMOVE_ITEM);
    facade.RegisterCommand<PreviewItemCommand>(OrvexBikesNotes::PREVIEW_ITEM);
    // Starting and stopping have commands of their own, apart from those for AR_STARTED, AR_FAILED
    // and AR_STOPPED.
    facade.RegisterCommand<StartARCommand>(OrvexBikesNotes::START_AR);
    facade.RegisterCommand<StopARCommand>(OrvexBikesNotes::STOP_AR);
    facade.RegisterCommand<ARStartedCommand>(OrvexBikesNotes::AR_STARTED);
    facade.RegisterCommand<ARFailedCommand>(OrvexBikesNotes::AR_FAILED);
    facade.RegisterCommand<ARStoppedCommand>(OrvexBikesNotes::AR_STOPPED);
    facade.RegisterCommand<RequestCameraCommand>(OrvexBikesNotes::REQUEST_CAMERA);
    facade.RegisterCommand<ShareCommand>(OrvexBikesNotes::SHARE);
    // Each way of sharing has its own note and command type, so a new one takes a note, a command
    // and a line here.
    facade.RegisterCommand<ShareImageOnFacebookCommand>(OrvexBikesNotes::SHARE_IMAGE_ON_FACEBOOK);
    facade.RegisterCommand<ShareImageOnTwitterCommand>(OrvexBikesNotes::SHARE_IMAGE_ON_TWITTER);
    facade.RegisterCommand<ShareImageByEmailCommand>(OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL);
    facade.RegisterCommand<ShareImageOnWhatsAppCommand>(OrvexBikesNotes::SHARE_IMAGE_ON_WHATSAPP);
    facade.RegisterCommand<ShareImageOnDefaultAppCommand>(OrvexBikesNotes::SHARE_IMAGE_ON_DEFAULTAPP);
    facade.RegisterCommand<SaveImageToPhotoLibraryCommand>(OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY);
    // A change of market, a change of language and the arrival of either the language or the
    // regions lead to the same command.
    facade.RegisterCommand<LocaleChangeCommand>(OrvexBikesNotes::MARKET_UPDATE);
    facade.RegisterCommand<LocaleChangeCommand>(OrvexBikesNotes::LANGUAGE_UPDATE);
    facade.RegisterCommand<LocaleChangeCommand>(OrvexBikesNotes::LANGUAGE_LOADED);
    facade.RegisterCommand<LocaleChangeCommand>(OrvexBikesNotes::REGIONS_LOADED);
    facade.RegisterCommand<RegisterTextElementCommand>(OrvexBikesNotes::REGISTER_TEXT);
    // DataLoadedCommand compares the notification's name with this note: this one alone reopens
    // the home menu after the start, while the other seven just renew the list.
    facade.RegisterCommand<DataLoadedCommand>(OrvexBikesNotes::PRODUCT_DATA_LOADED);
    facade.RegisterCommand<DataLoadedCommand>(OrvexBikesNotes::ASSET_MAPPING_LOADED);
    facade.RegisterCommand<DataLoadedCommand>(OrvexBikesNotes::USPS_LOADED);
    facade.RegisterCommand<DataLoadedCommand>(OrvexBikesNotes::COLORS_ICONS_LOADED);
    facade.RegisterCommand<DataLoadedCommand>(OrvexBikesNotes::MEDIA_DATA_LOADED);
    facade.RegisterCommand<DataLoadedCommand>(OrvexBikesNotes::ONBOARDING_DATA_LOADED);
    facade.RegisterCommand<DataLoadedCommand>(OrvexBikesNotes::USP_FEATURE_DATA_LOADED);
    // A downloaded bundle and a deleted one share a command, which therefore has to cope with both
    // directions.
    facade.RegisterCommand<UpdateAssetLoadedCommand>(OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED);
    facade.RegisterCommand<UpdateAssetLoadedCommand>(OrvexBikesNotes::ASSETBUNDLE_DELETED);
    facade.RegisterCommand<OpenUrlCommand>(OrvexBikesNotes::OPEN_EXTERNAL_LINK);
    facade.RegisterCommand<ErrorNotificationCommand>(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION);
}

} // namespace Orvex::Bikes::Controller::Commands::Prepare
