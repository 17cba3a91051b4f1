/*
 * Answers a dialog request by building a NotificationVO and sending it to the panel. Execute
 * splits the requests: AppUpdateExpiresSoon and AppUpdateBlocking become notices with labels from
 * SettingsProxy, while the others look up a Dialog by type, localise its wordings and fill the
 * body's placeholders from the request's target and conflict. The user's answer goes to a handler
 * inside the NotificationVO: the request's own for a table dialog, a link opener for a notice.
 */
#include "model/dialogs/NotificationCommand.h"

#include "core/dialogs/NotificationRequestVO.h"
#include "core/dialogs/NotificationVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/configuration/Config.h"
#include "model/dialogs/OpenOnYes.h"
#include "model/localization/LanguageUtilities.h"
#include "model/notices/SettingsProxy.h"
#include "model/records/bike/BikeItemVO.h"

namespace Orvex::Bikes::Controller::Commands {

using Core::Model::Enums::NotificationType;
using Core::Model::VO::NotificationRequestVO;
using Core::Model::VO::NotificationVO;

namespace {

/// A dialog text. The fallback matters most for errors, which can come before any texts have loaded.
struct Wording {
    // Comes without the prefix that Localised adds: "YES" is looked up as APP_NOTIFICATIONS_YES.
    // An empty key gives an empty text, not the fallback.
    QString Key;
    QString Fallback = "N/A";

    QString Localised() const {
        return Key.isEmpty() ? QString() : Model::LanguageUtilities::GetText("APP_NOTIFICATIONS_" + Key, Fallback);
    }
};

// A table entry may stop early, and what it leaves out keeps these defaults. AppUpdateInfo gives
// only a title, so its body has an empty key and stays blank, and its buttons use the keys YES and
// NO.
struct Dialog {
    Wording Title;
    Wording Body;
    Wording Yes{"YES"};
    Wording No{"NO"};
};

// The table is built once, on the first call, so the returned reference outlives the caller's use
// of it. The shared wordings have to be declared before the table, because its entries copy them.
const Dialog& DialogOf(NotificationType aType) {
    using enum NotificationType;
    static const Wording CONFLICT{"CATEGORY_CONFLICT"};
    static const Wording OK{"OK", "OK"};
    static const Wording RETRY{"RETRY", "RETRY"};
    static const QString LINKED = "Do you want to remove, accessory is linked!";
    // Entries run in the order title, body, yes, no. The three error dialogs put RETRY in the yes
    // place and OK in the no place, while NetworkWarning and LowDiskSpace have OK as their yes.
    static const std::map<NotificationType, Dialog> DIALOGS{
        {LowDiskSpace,
         {{"TITLE_LOW_DISK_SPACE", "Warning"},
          {"CATEGORY_LOW_DISK_SPACE", "You are running low on disk space. You may need to free up some space on your "
                                      "device for this app to work."},
          OK}},
        {RemoveBike,
         {{"TITLE_REMOVE_BIKE", "Remove Bike"},
          {"CATEGORY_REMOVE_BIKE",
           "Are you sure you want to remove this bike?/nThis will clean <size> on your device."}}},
        {RemoveKitItem, {CONFLICT, {"CATEGORY_CONFLICT_DETAILS_4"}}},
        {RemoveChildren, {CONFLICT, {"CATEGORY_CONFLICT_DETAILS_4"}}},
        {AddDependency, {CONFLICT, {"CATEGORY_CONFLICT_DETAILS_3"}}},
        {AddLinkage, {CONFLICT, {"CATEGORY_CONFLICT_DETAILS_2"}}},
        {RemoveLinkage, {{"TITLE_REMOVE_LINKAGE", LINKED}, {"CATEGORY_REMOVE_LINKAGE", LINKED}}},
        {Conflict, {CONFLICT, {"CATEGORY_CONFLICT_DETAILS_2"}}},
        {AppReview,
         {{"TITLE_APP_REVIEW", "Enjoying the App?"},
          {"CATEGORY_APP_REVIEW", "Would you like to leave a review?"},
          {"YES", "Yes"},
          {"NO", "NO"}}},
        {NetworkWarning,
         {{"TITLE_NETWORK_WARNING", "Network Error"},
          {"CATEGORY_NETWORK_WARNING",
           "Unfortunately we were unable to connect to the server to update the information in the app. You can still "
           "use the app, but please try again later for updated information."},
          OK}},
        {NetworkError,
         {{"TITLE_NETWORK_ERROR", "Network Error"},
          {"CATEGORY_NETWORK_ERROR",
           "No internet available, please make sure you are connected to the internet and try again."},
          RETRY,
          OK}},
        {ServerError,
         {{"TITLE_SERVER_ERROR", "Server Error"},
          {"CATEGORY_SERVER_ERROR", "Unable to connect to the server, please try again later."},
          RETRY,
          OK}},
        {UnknownError,
         {{"TITLE_UNKNOWN_ERROR", "Unknown Error"},
          {"CATEGORY_UNKNOWN_ERROR", "An unknown error occurred, please try again later."},
          RETRY,
          OK}},
        {AppUpdateInfo, {{"TITLE_APP_UPDATE_INFO", "Update available"}}},
    };
    // Throws std::out_of_range for a type without an entry, so a new type needs one unless Execute
    // routes it elsewhere.
    return DIALOGS.at(aType);
}

/// How a dialog names what it is about: an item by its description, a text as it is.
QString Describe(const std::any& aSubject) {
    // The pointer form of any_cast gives null for another type instead of throwing. The held type
    // must match exactly, and a null item falls through to the empty text.
    if (const auto* item = std::any_cast<std::shared_ptr<Model::VO::BikeItemVO>>(&aSubject); item && *item)
        return (*item)->Description;
    const auto* text = std::any_cast<QString>(&aSubject);
    return text ? *text : QString();
}

// Which subject fills which placeholder depends on the type. For AddLinkage, a conflict "Top box"
// goes in for item1 and a target "Rack" for item2. A type not listed keeps its body as it is.
QString FillIn(QString aBody, const NotificationRequestVO& aRequest) {
    const QString target = Describe(aRequest.NotificationTarget);
    const QString conflict = Describe(aRequest.NotificationConflict);
    switch (aRequest.NotificationType) {
    case NotificationType::RemoveBike:
        // The translators write this text's line break as "/n".
        return aBody.replace("/n", "\n").replace("<size>", target);
    case NotificationType::AddDependency:
        return aBody.replace("<item>", conflict);
    case NotificationType::AddLinkage:
        return aBody.replace("<item1>", conflict).replace("<item2>", target);
    default:
        return aBody;
    }
}

NotificationVO BuildDialog(const NotificationRequestVO& aRequest) {
    const Dialog& dialog = DialogOf(aRequest.NotificationType);
    return {
        .Title = dialog.Title.Localised(),
        .Body = FillIn(dialog.Body.Localised(), aRequest),
        .NoText = dialog.No.Localised(),
        .YesText = dialog.Yes.Localised(),
        // Both tell the user something and ask nothing.
        .showNoText = aRequest.NotificationType != NotificationType::NetworkWarning &&
                      aRequest.NotificationType != NotificationType::LowDiskSpace,
        .ResponseHandler = aRequest.ResponseHandler,
    };
}

// The body follows IsAppAvailable and the no button follows the caller's flag, so the two are
// decided apart.
NotificationVO BuildNotice(const Model::Proxies::SettingsProxy& aNotice, bool aCanBeDismissed) {
    const QString referral = " Our website now has a configurator of its own.\nVisit it to see the latest features.\n"
                             "We’ll see you there.";
    const QString body =
        aNotice.IsAppAvailable()
            ? aNotice.GetSunsetLabel("description1", "The Orvex app will no longer be available soon." + referral)
            : aNotice.GetSunsetLabel("description2", "The Orvex app is no longer available." + referral);
    // OpenOnYes keeps its own copy of the link, so the handler can run after this call without
    // needing aNotice.
    return {
        .Title = aNotice.GetSunsetLabel("title", "IMPORTANT UPDATE"),
        .Body = body,
        .NoText = aNotice.GetSunsetLabel("cancel", "I UNDERSTAND"),
        .YesText = aNotice.GetSunsetLabel("visit", "VISIT CONFIGURATOR"),
        .showNoText = aCanBeDismissed,
        .ResponseHandler = OpenOnYes(aNotice.GetSunsetLabel("url", Configuration::Config::MOTORCYCLES_PAGE)),
    };
}

} // namespace

void NotificationCommand::Execute(const Notification& aNotification) {
    const auto& request = aNotification.Body(Core::Controller::Notes::OrvexCoreNotes::REQUEST_NOTIFICATION);
    const bool expiresSoon = request.NotificationType == NotificationType::AppUpdateExpiresSoon;
    const bool isNotice = expiresSoon || request.NotificationType == NotificationType::AppUpdateBlocking;
    // Only the chosen side is evaluated, so DialogOf is not asked for the two notice types, which
    // have no entry in its table. expiresSoon doubles as the flag for the no button: a blocking
    // notice goes out without one.
    SendNotification(Notes::OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL,
                     isNotice ? BuildNotice(*RetrieveProxy<Model::Proxies::SettingsProxy>(), expiresSoon)
                              : BuildDialog(request));
}

} // namespace Orvex::Bikes::Controller::Commands
