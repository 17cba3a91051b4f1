/*
 * Turns application notifications into changes of the scene image and of the backdrop around it.
 * The container is looked up once, in the constructor, and HandleNotification checks both pointers
 * before it passes work on, so the private handlers use them unchecked. State and feature changes
 * both lead to UpdateVignette, which reads the current feature and state from the proxies and not
 * from the notification. A bike change is passed on as BACKGROUND_IMAGE_CHANGED, with the picture
 * then on show.
 */
#include "showroom/image/SceneImageMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/enums/BackgroundColour.h"
#include "model/enums/BikeRange.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Enums::ApplicationState;
using Model::Enums::BackgroundColour;
using Vosk::StageLib::Utilities::Logging::DebugLogger;
using Notes = Controller::Notes::OrvexBikesNotes;

SceneImageMediator::SceneImageMediator(Components::SceneImage* aSceneImage)
    : BaseMediator(NAME), _SceneImage(aSceneImage) {
    // Climbs from the image's own object to the nearest ancestor that has a container. If there is
    // none, every notification is ignored later.
    for (auto* object = aSceneImage ? aSceneImage->Object() : nullptr; object && !_Container; object = object->Parent())
        _Container = object->GetComponent<ReviewTool::View::Mediators::SceneImageContainer>();
}

void SceneImageMediator::OnRegister() {
    if (!_SceneImage) {
        qWarning("No SceneImage assigned.");
        return;
    }
    // The start's screens cover it, so it is not drawn until a state shows it.
    _SceneImage->Object()->SetActive(false);
}

QStringList SceneImageMediator::ListNotificationInterests() const {
    return {Notes::APPLICATION_STATE_CHANGED,
            Notes::SCENE_TEXTURE_CHANGED,
            Notes::BIKE_FEATURE_CHANGED,
            Notes::BIKE_USP_FEATURE_CHANGED,
            Notes::AR_STARTED,
            Notes::AR_STOPPING,
            Notes::AR_STOPPED,
            Notes::BIKE_CHANGED,
            Notes::SET_BACKGROUND_COLOUR};
}

void SceneImageMediator::HandleNotification(const Notification& aNotification) {
    if (!_SceneImage || !_Container)
        return;
    const QString& name = aNotification.Name();
    if (name == Notes::APPLICATION_STATE_CHANGED) {
        HandleState(aNotification.Body(Notes::APPLICATION_STATE_CHANGED));
    } else if (name == Notes::SCENE_TEXTURE_CHANGED) {
        _SceneImage->SetTexture(aNotification.Body(Notes::SCENE_TEXTURE_CHANGED));
    } else if (name == Notes::BIKE_FEATURE_CHANGED || name == Notes::BIKE_USP_FEATURE_CHANGED) {
        UpdateVignette();
    } else if (name == Notes::AR_STARTED || name == Notes::AR_STOPPING || name == Notes::AR_STOPPED) {
        // AR_STOPPING already brings the normal look back; AR_STOPPED then sets the same values
        // again.
        SetARLook(name == Notes::AR_STARTED);
    } else if (name == Notes::BIKE_CHANGED) {
        ShowRangeBackground();
    } else if (aNotification.Body(Notes::SET_BACKGROUND_COLOUR) == BackgroundColour::Black) {
        // Only SET_BACKGROUND_COLOUR is left by now. Another notification in the list of interests
        // needs its own branch above, or its body would be read as a colour.
        _Container->SetTechBackground();
    } else {
        _Container->SetRegularBackground();
    }
}

void SceneImageMediator::HandleState(ApplicationState aState) const {
    const bool isShown = aState != ApplicationState::RangeMenu && aState != ApplicationState::RangeSelect;
    _SceneImage->Object()->SetActive(isShown);
    if (isShown)
        UpdateVignette();
}

void SceneImageMediator::UpdateVignette() const {
    // An amount of 1 lies above the 0.5 limit of ShowsBlur and so brings the blur; the usual 0.5
    // is not above it. As the state counts too, leaving Explore for another shown state ends the
    // close-up even if the feature stays chosen.
    if (!TheBikeProxy()->BikeFeature().isEmpty() && TheApplicationProxy()->State() == ApplicationState::Explore)
        _SceneImage->SetVignetteEffect(1, 0.75f, 0.6f);
    else
        _SceneImage->SetVignetteEffect(0.5f, 1, 0.5f);
}

void SceneImageMediator::SetARLook(bool aIsInAR) const {
    if (!aIsInAR)
        DebugLogger::Log("Stopping");
    _Container->BackgroundImage()->SetActive(!aIsInAR);
    _SceneImage->SetNoiseAmount(aIsInAR ? 20 : 0);
}

void SceneImageMediator::ShowRangeBackground() const {
    const auto bike = TheBikeProxy()->Bike();
    const auto* range = bike && !bike->Model.isEmpty() ? TheProductDataProxy()->GetRangeByBikeID(bike->Model) : nullptr;
    if (!range)
        return;
    DebugLogger::Log("Range VO ID : " + range->Id);
    // The enum's number is the index into the container's pictures, so the two orders must match.
    // The notification goes out even if the picture did not change.
    if (const auto known = Model::Enums::ParseBikeRange(range->Id))
        SendNotification(Notes::BACKGROUND_IMAGE_CHANGED, _Container->SetBackgroundImage(int(*known)));
}

} // namespace Orvex::Bikes::View::Mediators
