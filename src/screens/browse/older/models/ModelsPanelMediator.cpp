/*
 * Runs the models screen: it follows the application state, loads the pictures, hands the models
 * to the view and answers buttons and carousel. Coming from Categories, it loads the pictures that
 * are not there yet and has the cards built afterwards; coming from Explore, it shows the existing
 * cards again. A load runs under _Loading, so renewing that cuts off whatever is still on its way.
 * Configure and a selection in the carousel both end in SELECT_MODEL for a model on the device,
 * while Configure starts a download for one that is not.
 */
#include "screens/browse/older/models/ModelsPanelMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/dialogs/NotificationRequestVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"
#include "model/state/StateNames.h"
#include "platform/device/Links.h"
#include "screens/browse/common/Thumbnails.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;
using Model::Enums::ApplicationState;
using Model::Enums::MenuState;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

// Either flag is enough, so a model with only its prefab loaded opens without a download.
bool IsOnDevice(const ModelDownloader::ModelEntry& aModel) {
    return aModel.AssetBundleLoaded || aModel.PrefabLoaded;
}

} // namespace

QStringList ModelsPanelMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::MENU_STATE_CHANGED,
            OrvexBikesNotes::PREFAB_READY};
}

void ModelsPanelMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    // The last two branches answer the menu. Opening it hides the cards, and closing it brings
    // them back only in the state Models, so a menu closed on another screen leaves them alone.
    if (aNotification.Name() == OrvexBikesNotes::APPLICATION_STATE_CHANGED)
        SeeApplicationState();
    else if (aNotification.Name() == OrvexBikesNotes::PREFAB_READY)
        HandleBikeModelChanged();
    else if (aNotification.Body(OrvexBikesNotes::MENU_STATE_CHANGED) == MenuState::Open)
        _View->HideUI();
    else if (TheApplicationProxy()->State() == ApplicationState::Models)
        _View->ShowUI();
}

void ModelsPanelMediator::OnRegister() {
    if (!_View)
        return DebugLogger::LogError("View Component not attached!");
    _View->OnButtonClick.Add(this, &ModelsPanelMediator::HandleButtons);
    _View->OnSelectModel.Add(this, [this](const QString& aId, int) { HandleModelSelection(aId); });
    _Downloader.RetryRequested.Add(this, &ModelsPanelMediator::LoadModel);
    // The card is looked up at each report, because SetModels may have replaced the cards since
    // the download began. Progress for a model without a card is dropped.
    _Downloader.Progressed.Add(this, [this](const ModelDownloader::ModelEntry& aModel, float aProgress) {
        if (auto* card = _View->GetModelItemByName(aModel.Name))
            card->SetDownloadProgress(aProgress);
    });
    _View->Hide(0);
    // Takes up the present state at once instead of waiting for the next change.
    SeeApplicationState();
}

Components::ModelList ModelsPanelMediator::CurrentModels() const {
    return Components::ModelsOf(TheApplicationProxy()->Category(), TheBikeProxy()->Models());
}

void ModelsPanelMediator::SeeApplicationState() {
    const auto& application = *TheApplicationProxy();
    if (application.State() == ApplicationState::Categories) {
        // Comes before the pictures are cleared, so that a late one cannot fill an Image again
        // after that.
        _Loading.RenewLifetime();
        _View->Object()->SetActive(false);
        // Only the model's own hold is given up: whoever else shows the picture keeps it.
        for (const auto& model : CurrentModels())
            model->Image = {};
    } else if (application.State() == ApplicationState::Models) {
        // Has to be set before the view is shown, because Show sends the carousel to this index.
        _View->bikeIndex = application.BikeIndex();
        if (application.GetLastState() == ApplicationState::Explore)
            _View->Show(0);
        else if (application.GetLastState() == ApplicationState::Categories)
            OnDataLoaded();
    }
}

// Called on PREFAB_READY, so on the way to Explore the panel itself stays until the prefab is
// ready.
void ModelsPanelMediator::HandleBikeModelChanged() {
    const ApplicationState state = TheApplicationProxy()->State();
    const bool isActive = _View->Object()->IsActive();
    DebugLogger::Log("state : {0} / active : {1}", Model::Enums::NameOf(state), isActive ? "True" : "False");
    if (state == ApplicationState::Explore && isActive)
        _View->Hide(0);
}

void ModelsPanelMediator::OnDataLoaded() {
    _Loading.RenewLifetime();
    std::vector<Promise<>> loads;
    // Models that still hold a picture are passed over, so only the missing ones are requested.
    for (const auto& model : CurrentModels())
        if (model->Image.isNull())
            loads.push_back(
                Components::LoadPicture(*TheTexturesProxy(), model->backgroundUrl, Model::Enums::TextureType::Category,
                                        "No media loaded for: " + model->Name + " - url: " + model->backgroundUrl)
                    .Then(_Loading.Guard([model](const QImage& aPicture) { model->Image = aPicture; })));
    // The list holds the promises that Then returned, so this waits until the pictures are stored
    // in the models and not merely loaded. SetModels depends on that, as it makes no card for a
    // model without a picture.
    WhenAll(loads).Then(_Loading.Guard([this] { HandleImagesLoaded(); })).Catch([](const Failure& aFailure) {
        DebugLogger::LogWarning(aFailure.Message());
    });
}

void ModelsPanelMediator::HandleImagesLoaded() {
    _View->SetModels(CurrentModels());
    // The state is asked for again, since it may have changed while the pictures were loading.
    if (TheApplicationProxy()->State() == ApplicationState::Models)
        _View->Show(0);
    // SetModels has just made new cards, so their texts have to be registered after each build.
    for (const auto* card : _View->ModelItems) {
        RegisterText("APP_MODEL_SELECTION_WEBSITE_BUTTON", card->WebsiteButtonText(), true);
        RegisterText("APP_MODEL_SELECTION_CONFIGURE_BUTTON", card->ConfigureButton->ConfigureText, true);
        RegisterText("APP_MODEL_SELECTION_VIDEO_BUTTON", card->VideoButtonText(), true);
        RegisterText("APP_MODEL_SELECTION_REMOVE_BUTTON", card->RemoveButtonText(), true);
    }
}

// The id is the name of the model, which its card carries too. An unknown id or button name does
// nothing.
void ModelsPanelMediator::HandleButtons(const QString& aId, const QString& aName) {
    const auto model = TheBikeProxy()->FindModel(aId);
    if (!model)
        return;
    if (aName == "Video") {
        OpenLink(model->videoUrl);
    } else if (aName == "Remove") {
        AskToRemove(aId, model->SizeStr);
    } else if (aName == "Configure" && _View->GetModelItemByName(aId)->IsReadyToPress) {
        if (IsOnDevice(*model))
            SendNotification(OrvexBikesNotes::SELECT_MODEL, model);
        else
            LoadModel(aId);
    }
}

void ModelsPanelMediator::HandleModelSelection(const QString& aId) {
    const auto model = TheBikeProxy()->FindModel(aId);
    // A model that is not on the device is ignored here: a selection never starts a download.
    if (!TheProductDataProxy()->Loaded() || !model || !IsOnDevice(*model))
        return;
    _View->HideUI();
    // The index is kept in the view and in the proxy. The proxy's copy is the one read back when
    // the state returns to Models.
    _View->bikeIndex = static_cast<int>(_View->Carousel->DestIndex);
    TheApplicationProxy()->SetBikeIndex(_View->bikeIndex);
    DebugLogger::Log("new bike index : {0}", _View->bikeIndex);
    SendNotification(OrvexBikesNotes::SELECT_MODEL, model);
}

// Serves both the Configure button and a retry asked for by the downloader.
void ModelsPanelMediator::LoadModel(const QString& aId) {
    if (const auto model = TheBikeProxy()->FindModel(aId))
        _Downloader.Start(model);
}

void ModelsPanelMediator::AskToRemove(const QString& aId, const QString& aSize) {
    Core::Model::VO::NotificationRequestVO request;
    request.NotificationType = Core::Model::Enums::NotificationType::RemoveBike;
    // The request carries the size as its target; the id travels only in the handler below.
    request.NotificationTarget = aSize;
    // The answer comes later, so the handler copies the id and finds the model anew instead of
    // holding on to the one seen at the click.
    request.ResponseHandler = Guard([this, aId](bool aIsConfirmed) {
        const auto model = TheBikeProxy()->FindModel(aId);
        // Asks for the bundle alone, unlike IsOnDevice: a model that has only its prefab is not
        // removed.
        if (aIsConfirmed && TheProductDataProxy()->Loaded() && model && model->AssetBundleLoaded)
            _Downloader.Remove(*model);
    });
    SendNotification(Core::Controller::Notes::OrvexCoreNotes::REQUEST_NOTIFICATION, request);
}

} // namespace Orvex::Bikes::View::Mediators
