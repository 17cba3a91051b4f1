/*
 * Fills and shows the category view whenever the application is in the state Categories. Entering
 * that state, or new bike data while in it, starts a batch of picture loads; when the batch is
 * complete the panels are built if needed and the view is shown. _Loading ties the batch to the
 * current visit: renewing it drops the outcome of an earlier one. A pressed thumbnail stores its
 * category and index and asks for the state Models.
 */
#include "screens/browse/older/categories/CategoriesPanelMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"
#include "screens/browse/common/Thumbnails.h"

namespace Orvex::Bikes::View::Mediators {

using Components::LoadPicture;
using Components::NameOf;
using Controller::Notes::OrvexBikesNotes;
using Enums::BikeCategory;
using Model::Enums::ApplicationState;
using Model::Enums::TextureType;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr float SHOW_DELAY = 0.4f;
constexpr BikeCategory CATEGORIES[] = {BikeCategory::SuperSport, BikeCategory::Adventure, BikeCategory::Street,
                                       BikeCategory::Scooters, BikeCategory::Touring};

} // namespace

QStringList CategoriesPanelMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::BIKE_DATA_LOADED};
}

// Of the two notes listened to, what gets past the first test is the loaded bike data. The flag is
// set in other states too, so that the next visit rebuilds the panels.
void CategoriesPanelMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::APPLICATION_STATE_CHANGED)
        return SeeApplicationState();
    _IsOutdated = true;
    if (TheApplicationProxy()->State() == ApplicationState::Categories)
        OnDataLoaded(true);
}

void CategoriesPanelMediator::OnRegister() {
    if (!_View)
        return DebugLogger::LogError("View Component not attached!");
    RegisterText("APP_MODEL_SELECTION_SELECT_MODEL", _View->Title, true);
    _View->OnSelectModel.Add(this, &CategoriesPanelMediator::HandleModelSelection);
    _View->Hide(0);
    // The state may already be Categories by now, in which case no note would announce it.
    SeeApplicationState();
}

void CategoriesPanelMediator::SeeApplicationState() {
    if (TheApplicationProxy()->State() == ApplicationState::Categories)
        return OnDataLoaded(false);
    // Without this, pictures arriving late would show the view over another screen.
    _Loading.RenewLifetime();
    _View->Hide(0);
}

// With aClearData a view on show is hidden while its new pictures load. Nothing is removed here:
// HandleImagesLoaded does that.
void CategoriesPanelMediator::OnDataLoaded(bool aClearData) {
    if (aClearData && _View->IsShown())
        _View->Hide(0);
    else
        _View->ShowView();

    // Renewed before the new loads begin, so that of two batches under way only the later one can
    // show the view.
    _Loading.RenewLifetime();
    std::vector<Promise<>> loads;
    for (const auto& model : TheBikeProxy()->Models())
        loads.push_back(LoadModelImage(model));
    for (const auto& [category, record] : TheProductDataProxy()->BikeCategories())
        loads.push_back(LoadCategoryImage(category, record->AppCarouselImageUrl));
    WhenAll(loads).Then(_Loading.Guard([this] { HandleImagesLoaded(); })).Catch([](const Failure& aFailure) {
        DebugLogger::LogWarning(aFailure.Message());
    });
}

// Not bound to _Loading: the picture is kept in the model, which the callback holds on to, so it
// is of use even after the visit has ended.
Promise<>
CategoriesPanelMediator::LoadModelImage(const std::shared_ptr<Configuration::BikeConfiguration::Model>& aModel) const {
    return LoadPicture(*TheTexturesProxy(), aModel->thumbUrl, TextureType::Thumbnail,
                       "No media loaded for :" + aModel->Name)
        .Then([aModel](const QImage& aPicture) { aModel->Thumb = aPicture; });
}

// Bound to _Loading, unlike the thumbnails, because the callback writes to a member of this
// mediator.
Promise<> CategoriesPanelMediator::LoadCategoryImage(BikeCategory aCategory, const QString& aUrl) {
    return LoadPicture(*TheTexturesProxy(), aUrl, TextureType::Category,
                       "No category image loaded for : " + NameOf(aCategory) + " - url: " + aUrl)
        .Then(_Loading.Guard([=, this](const QImage& aPicture) { _CategoryImages[aCategory] = aPicture; }));
}

void CategoriesPanelMediator::HandleImagesLoaded() {
    // The exchange stands first so that the flag is cleared in either case. On a return visit with
    // unchanged data both tests fail, and the existing panels are shown again.
    if (std::exchange(_IsOutdated, false) || !_View->HasCategories()) {
        _View->RemoveAllCategories();
        for (const BikeCategory category : CATEGORIES) {
            const auto models = Components::ModelsOf(category, TheBikeProxy()->Models());
            // A category without models gets no panel, so the ring may be shorter than CATEGORIES.
            if (models.empty())
                continue;
            DebugLogger::Log("Category {0} : {1}", NameOf(category), static_cast<int>(models.size()));
            // If no picture was stored for the category, the lookup adds a null one and the panel
            // is built with that.
            _View->AddCategory(category, models, _CategoryImages[category]);
        }
    }
    _View->Show(SHOW_DELAY);
}

// The index counts within the category's own list, so the two belong together. Both are stored
// before the note goes out, for whoever answers it to read.
void CategoriesPanelMediator::HandleModelSelection(BikeCategory aCategory, int aIndex) {
    TheApplicationProxy()->SetCategory(aCategory);
    TheApplicationProxy()->SetBikeIndex(aIndex);
    _View->Hide(0);
    SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::Models);
}

} // namespace Orvex::Bikes::View::Mediators
