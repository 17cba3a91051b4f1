/*
 * Drives the opening of a session as a chain of notifications, where each step ends by starting
 * work whose result comes back to Execute under another name. Fetch asks for the session, its
 * arrival rebuilds the annotations and loads the manifest, and CheckBundles then runs once per
 * bundle until all are loaded. After that the review screen and the bike are requested, and the
 * loaded model leads to the first item. Progress between steps is kept in one static Opening, so
 * only one opening can be tracked at a time.
 */
#include "reviewtool/opening/SelectSessionCommand.h"

#include "baselib/logging/DebugLogger.h"
#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "reviewtool/annotations/AnnotationsProxy.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/records/SessionStatus.h"
#include "reviewtool/shell/ApplicationState.h"
#include "reviewtool/shell/CommandLog.h"
#include "reviewtool/shell/ReviewToolNotes.h"

#include <set>

namespace Orvex::ReviewTool::Controller::Commands {

using namespace Model::VO;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Core::Controller::Notes::OrvexCoreNotes;
using Core::Model::Proxies::Loading::AssetBundlesProxy;
using Model::Enums::ApplicationState;
using Model::Proxies::AnnotationsProxy;
using Model::Proxies::ReviewManagementProxy;
using Notes::ReviewToolNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr char REQUESTER[] = "SelectSessionCommand";

/// What one opening has tried, so that a bundle that fails is not asked for again and again.
struct Opening {
    // True from LoadManifest until every bundle is loaded or the opening fails. Outside that span
    // Execute ignores ASSET_MANIFEST_LOADED.
    bool IsLoading = false;
    // Names requested since the last Fetch.
    std::set<QString> Tried;
};

// The state is static because fields of the command would not last from one step to the next.
Opening& CurrentOpening() {
    static Opening opening;
    return opening;
}

} // namespace

void SelectSessionCommand::Execute(const Notification& aNotification) {
    LogCommandRun("SelectSessionCommand", aNotification);
    const QString& name = aNotification.Name();
    if (name == ReviewToolNotes::REQUEST_SELECT_SESSION) {
        Fetch(aNotification.Body(ReviewToolNotes::REQUEST_SELECT_SESSION));
    } else if (name == ReviewToolNotes::SELECTED_SESSION_CHANGED) {
        // Annotations come first, because LoadManifest may go straight on to the review screen and
        // select the first item when there is no model to load.
        RebuildAnnotations();
        LoadManifest();
    } else if (name == OrvexCoreNotes::ASSET_MANIFEST_LOADED) {
        if (CurrentOpening().IsLoading)
            CheckBundles();
    } else if (name == ReviewToolNotes::BIKE_MODEL_LOADED) {
        SelectFirstItem();
    } else if (name == ReviewToolNotes::SELECTED_SESSION_UPDATED) {
        RebuildAnnotations();
    }
}

void SelectSessionCommand::Fetch(const QString& aId) {
    SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(REQUESTER));
    auto* client = RetrieveProxy<ReviewManagementProxy>();
    // Nothing of the session shown before may receive a decision meant for this one.
    client->ClearCurrentSession();
    // Reset before the request, so that bundles tried for the previous session do not count as
    // failures in this one.
    CurrentOpening() = {};
    client->GetSessionById(aId);
}

void SelectSessionCommand::LoadManifest() {
    const SessionPtr& session = RetrieveProxy<ReviewManagementProxy>()->CurrentSession();
    if (!session || session->data.files.empty())
        return OpenWithoutModel("Session is null or does not have any files!");
    auto* client = RetrieveProxy<ReviewManagementProxy>();
    Core::Model::Proxies::Loading::BundleStore::UrlMap files;
    QString manifest;
    for (const SessionFileVO& file : session->data.files) {
        const std::optional<QString> address = client->FileUrl(file.filePath);
        // A refused path drops only this file. If it was the manifest, the session opens without a
        // model further down.
        if (!address) {
            qWarning().noquote() << "Skipping the session file" << file.fileName << "whose path leaves the service";
            continue;
        }
        files[file.fileName] = *address;
        // The manifest stays in the map as well, under its own file name. With several "json"
        // files the last usable one is taken.
        if (file.fileType == "json")
            manifest = *address;
    }
    if (manifest.isEmpty())
        return OpenWithoutModel("No manifest file added to session!");
    auto* bundles = RetrieveProxy<AssetBundlesProxy>();
    // Set before the load starts, so that a notification sent from within LoadManifests is not
    // ignored.
    CurrentOpening().IsLoading = true;
    bundles->ClearManifests();
    bundles->LoadManifests(manifest, files);
}

// Requests at most one bundle per run, then returns. The success callback sends
// ASSET_MANIFEST_LOADED again, which leads back here to look for the next bundle that is not
// loaded.
void SelectSessionCommand::CheckBundles() {
    auto* bundles = RetrieveProxy<AssetBundlesProxy>();
    const Core::Model::Proxies::Loading::AssetFiles files =
        bundles->HasDependencyManifest() ? bundles->GetAssetFiles() : Core::Model::Proxies::Loading::AssetFiles();
    if (files.empty())
        return Fail("The models of this session could not be loaded.");
    for (const auto& file : files) {
        if (file->Loaded)
            continue;
        const QString bundle = file->AssetBundleName;
        // A name already in the set was requested before and is still not loaded, so asking again
        // could loop forever. With files A and B, the first run requests A and the second B; if A
        // is still not loaded in the second run, the insert fails and the opening ends.
        if (!CurrentOpening().Tried.insert(bundle).second)
            return Fail("The model " + bundle + " could not be downloaded.");
        Facade& facade = GetFacade();
        bundles->GetAsset(bundle,
                          facade.Guard([&facade] { facade.SendNotification(OrvexCoreNotes::ASSET_MANIFEST_LOADED); }),
                          facade.Guard([&facade, bundle](const Failure&) {
                              qWarning().noquote() << "Error Downloading: " + bundle;
                              // Ends the opening, so that a later manifest notification does not
                              // resume it.
                              CurrentOpening().IsLoading = false;
                              facade.SendNotification(ReviewToolNotes::REVIEW_MANAGER_API_ERROR,
                                                      "The model " + bundle + " could not be downloaded.");
                          }),
                          facade.Guard([&facade](float aProgress) {
                              DebugLogger::Log("progress: {0}", aProgress);
                              facade.SendNotification(OrvexBikesNotes::DATA_LOAD_PROGRESS, aProgress);
                          }));
        return;
    }
    CurrentOpening().IsLoading = false;
    SendNotification(ReviewToolNotes::SET_APPLICATION_STATE, ApplicationState::Review);
    // The last file in the list names the bundle that the bike is built from, so the order of
    // GetAssetFiles matters here.
    SendNotification(ReviewToolNotes::REQUEST_UPDATE_BIKE, files.back()->AssetBundleName);
}

void SelectSessionCommand::SelectFirstItem() {
    auto* client = RetrieveProxy<ReviewManagementProxy>();
    if (const SessionPtr& session = client->CurrentSession(); session && !session->sessionItems.empty())
        client->SetCurrentSessionItem(session->sessionItems.front());
    // Sent even when there is no item to select, and with the same requester name that Fetch used
    // to show the indicator.
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(REQUESTER));
}

void SelectSessionCommand::RebuildAnnotations() {
    auto* client = RetrieveProxy<ReviewManagementProxy>();
    const SessionPtr& session = client->CurrentSession();
    if (!session || session->sessionItems.empty())
        return;
    auto* annotations = RetrieveProxy<AnnotationsProxy>();
    annotations->RemoveAllAnnotations();
    // Annotations are added item by item, in the stored order of the decisions. The viewer
    // matters: an "Internal rejected" decision gives an annotation to an internal user and none to
    // an external one.
    for (const SessionItemPtr& item : session->sessionItems)
        for (const SessionItemStatusVO& decision : item->status)
            if (Model::Enums::SessionStatus::SessionItemHasAnnotation(decision.status, client->IsUserExternal()))
                annotations->AddAnnotation(client->ConvertStatusToAnnotation(decision));
    SendNotification(ReviewToolNotes::ANNOTATION_LIST_UPDATED);
}

// No bike is requested on this path, so the first item is selected directly instead of waiting for
// BIKE_MODEL_LOADED.
void SelectSessionCommand::OpenWithoutModel(const QString& aMessage) {
    qCritical().noquote() << aMessage;
    SendNotification(ReviewToolNotes::SET_APPLICATION_STATE, ApplicationState::Review);
    SelectFirstItem();
}

void SelectSessionCommand::Fail(const QString& aMessage) {
    qCritical().noquote() << aMessage;
    CurrentOpening().IsLoading = false;
    SendNotification(ReviewToolNotes::REVIEW_MANAGER_API_ERROR, aMessage);
}

} // namespace Orvex::ReviewTool::Controller::Commands
