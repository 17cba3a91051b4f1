/*
 * Fills the grid of bikes for the chosen category and acts on what the user picks there.
 * PopulateView turns the category's bikes into cards, loads their thumbnails and only then shows
 * the view; a pick selects the model, starts its download, opens its video or asks to remove it.
 * _Loading holds a value while thumbnails are on their way, and Leave uses it to end that load.
 * _SelectedBikeId tells HandleHidden whether a bike was chosen before the grid closed.
 */
#include "screens/browse/bikes/BikeSelectMediator.h"

#include "baselib/loading/LoadFailures.h"
#include "core/dialogs/NotificationRequestVO.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/product/ProductDataProxy.h"
#include "screens/browse/common/Thumbnails.h"

namespace Orvex::Bikes::View::Mediators {

using Components::BikeSelectItem;
using Core::Controller::Notes::OrvexCoreNotes;
using Model::Enums::ModelState;
using Vosk::StageLib::Utilities::Loading::RequestFailureException;

namespace {

constexpr float SLIDE_DURATION = 0.3f;

QStringList ValidVariantNames(const Model::VO::API::BikeCategoryModelVO& aBike,
                              const Model::Proxies::AssetMappingProxy& aMapping) {
    // Checks the ids first and then walks the variants again, so the names keep the order of the
    // bike's own list.
    QStringList ids;
    for (const auto& variant : aBike.Variants)
        ids.append(variant.Id);
    try {
        ids = aMapping.GetValidVariants(ids);
    } catch (const std::runtime_error&) {
        return {}; // Start-up has warned about this model and left it without a record.
    }

    QStringList names;
    for (const auto& variant : aBike.Variants)
        if (ids.contains(variant.Id))
            names.append(variant.Name);
    return names;
}

} // namespace

QStringList BikeSelectMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED,  OrvexBikesNotes::RANGE_CATEGORY_SELECTED,
            OrvexBikesNotes::ASSETBUNDLE_DELETED,        OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED,
            OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED, OrvexBikesNotes::VIDEOPLAYER_CLOSED,
            OrvexBikesNotes::VIDEOPLAYER_OPENED,         OrvexBikesNotes::MARKET_UPDATE};
}

void BikeSelectMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::APPLICATION_STATE_CHANGED) {
        if (aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) != ApplicationState::RangeSelect)
            Leave();
    } else if (name == OrvexBikesNotes::RANGE_CATEGORY_SELECTED) {
        PopulateView(aNotification.Body(OrvexBikesNotes::RANGE_CATEGORY_SELECTED));
    } else if (name == OrvexBikesNotes::ASSETBUNDLE_DELETED || name == OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED) {
        RefreshDownloadStates();
    } else if (name == OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED) {
        _View->UpdateSize();
    } else if (name == OrvexBikesNotes::MARKET_UPDATE) {
        // The grid stays up until the new market's range is in, and that takes the user home.
        _View->CancelOpening();
    } else if (_View->Visible()) {
        // Only the two video player notes are left here. A new interest without a branch of its
        // own would land here too and switch a visible view off.
        _View->Object()->SetActive(name == OrvexBikesNotes::VIDEOPLAYER_CLOSED);
    }
}

void BikeSelectMediator::BindView() {
    TakeClicks(&BikeSelectMediator::HandleButtonClick);
    _View->Hidden.Add(this, &BikeSelectMediator::HandleHidden);
    _View->OnBusy.Add(this, &BikeSelectMediator::HandleBusyState);
    _View->OnBikeSelect.Add(this, &BikeSelectMediator::HandleBikeSelect);
    FollowDownloads();
    _View->Hide(0, 0);
    RegisterText("APP_MODEL_SELECTION_VIDEO_BUTTON", _View->Popup->WatchVideoText);
    RegisterText("APP_MODEL_SELECTION_CONFIGURE_BUTTON", _View->Popup->DownloadBikeText);
    RegisterText("APP_MODEL_SELECTION_REMOVE_BUTTON", _View->Popup->RemoveBikeText);
}

void BikeSelectMediator::PopulateView(bool aAnimate) {
    const QString categoryId = TheConfigureProxy()->CurrentCategoryID;
    // Without a chosen category there is nothing to fill; one that the product data does not know
    // makes the category list come up instead.
    if (categoryId.isEmpty())
        return;
    const auto category = TheProductDataProxy()->GetCategoryByID(categoryId);
    if (!category)
        return SendNotification(OrvexBikesNotes::SHOW_RANGE_CATEGORIES);

    // A grid that is still sliding out goes at once, so that the end of its slide cannot take the new one with it.
    _View->Hide(0, 0);
    _View->SetTitles(category->Name, category->Name);
    Cards cards;
    for (const auto& bike : TheProductDataProxy()->GetBikesByCategory(categoryId))
        cards.push_back(DescribeBike(bike));

    // Replaces the guard of a load still under way, so the callback below belongs to this load
    // alone.
    _Loading.emplace();
    // The view is blocked just when there are cards. The callback does not lift the block itself:
    // that is left to the view's OnBusy, to Leave or to HandleHidden.
    if (!cards.empty()) {
        HandleBusyState(true);
        SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(NAME));
    }
    Components::LoadThumbnails(*TheTexturesProxy(), cards).Then(_Loading->Guard([=, this](const Cards& aCards) {
        EndLoading();
        _View->MenuItems = aCards;
        _View->Populate();
        // Cleared with each new grid, so that closing it without a pick sends
        // RANGE_CATEGORY_CLOSED.
        _SelectedBikeId.clear();
        _View->Show(aAnimate ? SLIDE_DURATION : 0, 0);
        // Comes after Show because it does nothing while the view is not visible. It catches
        // downloads that ended while the thumbnails were loading, after DescribeBike had read the
        // state.
        RefreshDownloadStates();
    }));
}

BikeSelectItem BikeSelectMediator::DescribeBike(const Model::VO::API::BikeCategoryModelVO& aBike) const {
    BikeSelectItem card;
    card.ID = aBike.Id;
    card.Label = aBike.Name;
    card.Sublabel = BikeSelectItem::JoinVariantNames(ValidVariantNames(aBike, *TheAssetMappingProxy()));
    card.ImageUrl = aBike.AppThumbnailImageUrl;
    card.VideoUrl = BikeSelectItem::CutVideoId(aBike.AppVideoUrl);
    card.IsNew = aBike.AppIsNew;
    card.HasVideo = !aBike.AppVideoUrl.isEmpty();
    // Without a model the card stays not downloaded, so a pick goes to LoadModel, which offers a
    // retry.
    if (const auto model = TheBikeProxy()->FindModel(aBike.Id)) {
        card.IsDownloaded = model->AssetBundleLoaded;
        card.DownloadSize = model->SizeStr;
    }
    return card;
}

void BikeSelectMediator::EndLoading() {
    _Loading.reset();
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(NAME));
}

void BikeSelectMediator::Leave() {
    // The new grid is not up yet in this case, so the indicator and the block are taken back here.
    if (_Loading) {
        EndLoading();
        HandleBusyState(false);
    }
    // Switched off for the video player, the view cannot slide out, and would come back when the player closes.
    if (_View->Visible() && !_View->Object()->IsActive())
        HandleHidden();
    _View->Hide(SLIDE_DURATION, 0);
}

void BikeSelectMediator::RefreshDownloadStates() {
    if (!_View->Visible())
        return;
    for (BikeSelectItem& card : _View->MenuItems)
        if (const auto model = TheBikeProxy()->FindModel(card.ID)) {
            card.IsDownloaded = model->AssetBundleLoaded;
            _View->SetBikeDownloaded(card.ID, card.IsDownloaded);
        }
    // Closes the popup whichever bike has changed, even one it does not show.
    _View->HidePopup();
}

void BikeSelectMediator::HandleButtonClick(const QString& aName) {
    if (aName != "BackToCategoryButton")
        return;
    _View->Hide(SLIDE_DURATION, 0);
    SendNotification(OrvexBikesNotes::SHOW_RANGE_CATEGORIES);
}

void BikeSelectMediator::HandleBusyState(bool aBusy) {
    SendNotification(OrvexBikesNotes::BLOCK_VIEW, aBusy);
}

void BikeSelectMediator::HandleHidden() {
    _View->Dispose();
    HandleBusyState(false);
    // A chosen bike leaves the category by way of SELECT_MODEL, so the close is reported only when
    // none was chosen.
    if (_SelectedBikeId.isEmpty())
        SendNotification(OrvexBikesNotes::RANGE_CATEGORY_CLOSED);
}

void BikeSelectMediator::HandleBikeSelect(const QString& aBikeId, Components::BikeSelectView::BikeOption aOption) {
    using enum Components::BikeSelectView::BikeOption;
    // The card decides what is allowed: a bike not yet downloaded is fetched instead of selected,
    // and a video or a removal the card cannot offer is ignored.
    const BikeSelectItem* card = _View->GetSelectedItem();
    if (!card)
        return;
    if (aOption == SELECT && card->IsDownloaded)
        HandleModelSelection(aBikeId);
    else if (aOption == SELECT)
        LoadModel(aBikeId);
    else if (aOption == VIDEO && card->HasVideo)
        SendNotification(OrvexBikesNotes::OPEN_VIDEOPLAYER, card->VideoUrl);
    else if (aOption == REMOVE && card->IsDownloaded)
        HandleModelDeselection(aBikeId, card->DownloadSize);
}

void BikeSelectMediator::HandleModelSelection(const QString& aBikeId) {
    const auto model = TheBikeProxy()->FindModel(aBikeId);
    if (!model || !(model->AssetBundleLoaded || model->PrefabLoaded))
        return;
    // Set before the note goes out: if its handling hides the grid at once, HandleHidden must
    // already find the id.
    _SelectedBikeId = aBikeId;
    SendNotification(OrvexBikesNotes::SELECT_MODEL, model);
}

void BikeSelectMediator::HandleModelDeselection(const QString& aBikeId, const QString& aSize) {
    const auto model = TheBikeProxy()->FindModel(aBikeId);
    if (!model || !model->AssetBundleLoaded)
        return;
    Core::Model::VO::NotificationRequestVO request;
    request.NotificationType = Core::Model::Enums::NotificationType::RemoveBike;
    request.NotificationTarget = aSize;
    // The model is captured by value, as the answer may come long after this method has returned.
    // A refusal changes nothing.
    request.ResponseHandler = Guard([this, model](bool aIsConfirmed) {
        if (aIsConfirmed)
            _Downloader.Remove(*model);
    });
    SendNotification(OrvexCoreNotes::REQUEST_NOTIFICATION, request);
}

void BikeSelectMediator::LoadModel(const QString& aBikeId) {
    const auto model = TheBikeProxy()->FindModel(aBikeId);
    // RetryRequested leads back to this method, so each retry looks the model up afresh.
    if (!model)
        return _Downloader.OfferRetry(aBikeId, RequestFailureException("No 3D model for " + aBikeId));
    // A model that is packed into the application has nothing to download.
    if (model->State() == ModelState::Loaded)
        return HandleModelSelection(aBikeId);
    // Shown first, so that progress or a failure reported during Start finds the indicator.
    _View->ShowDownloadIndicator(aBikeId);
    _Downloader.Start(model);
}

void BikeSelectMediator::FollowDownloads() {
    _Downloader.Progressed.Add(this, [this](const ModelDownloader::ModelEntry& aModel, float aProgress) {
        _View->UpdateDownloadState(aModel.Name, aProgress, aModel.State());
    });
    _Downloader.Completed.Add(
        this, [this](const QString& aBikeId) { _View->UpdateDownloadState(aBikeId, 1, ModelState::Loaded); });
    _Downloader.Failed.Add(this, [this](const QString& aBikeId) {
        // A failure of another bike must leave the indicator of the current one alone.
        if (_View->HasDownloadIndicator(aBikeId))
            _View->HideDownloadIndicator();
    });
    _Downloader.RetryRequested.Add(this, &BikeSelectMediator::LoadModel);
}

} // namespace Orvex::Bikes::View::Mediators
