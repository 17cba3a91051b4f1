/*
 * Maps slider positions to selections and back. Among the features, position 0 stands for none and
 * the feature at index n sits at n + 1; among the technology close-ups, position and index are the
 * same. A selection made on the slider goes out as notifications, and the thumb follows other
 * selections when change notifications arrive in HandleNotification. _IsTech and the flag in the
 * bike proxy tell which list is in use, and SetTech sets both.
 */
#include "screens/configure/features/FeatureSliderMediator.h"

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Components::FeatureSlider;
using Model::Enums::BackgroundColour;
using Model::Proxies::AnalyticsProxy;
using Model::VO::USPFeatureVO;
using Vosk::StageLib::UI::BaseFadeTransitionBehavior;

namespace {

constexpr float HINT_FADE_DURATION = 0.3f;
constexpr float RESET_DURATION = 0.5f;
constexpr float FOLLOW_DURATION = 0.25f;

BaseFadeTransitionBehavior* HintFade(const FeatureSlider& aView) {
    return aView.HintText() ? aView.HintText()->GetComponent<BaseFadeTransitionBehavior>() : nullptr;
}

} // namespace

QStringList FeatureSliderMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::BIKE_CHANGED, OrvexBikesNotes::BIKE_FEATURE_CHANGED,
            OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED, OrvexBikesNotes::APPLICATION_STATE_CHANGED,
            OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED};
}

void FeatureSliderMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::BIKE_CHANGED) {
        if (!Model::Proxies::ApplicationProxy::IsConfigState(TheApplicationProxy()->State()))
            ResetFeatures();
        // Comes after the reset and in configuration states too, because it reloads _USPFeatures
        // for the new variant.
        CheckTechButtonVisible();
    } else if (name == OrvexBikesNotes::BIKE_FEATURE_CHANGED) {
        HandleBikeFeatureChanged(aNotification.Body(OrvexBikesNotes::BIKE_FEATURE_CHANGED));
    } else if (name == OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED) {
        HandleBikeUSPFeatureChanged(aNotification.Body(OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED).get());
    } else {
        CheckShowState();
    }
}

void FeatureSliderMediator::BindView() {
    _View->ItemSelected.Add(this, &FeatureSliderMediator::HandleItemSelected);
    _View->TechButtonClicked.Add(this, &FeatureSliderMediator::TechButtonClicked);
    _View->Initialize();
    // The slider's state begins as Hidden, so SetState(Hidden) would return early and leave the
    // object on. ResetFeatures may switch it on again right away.
    _View->Object()->SetActive(false);
    ResetFeatures();
    RegisterText("APP_MODEL_SELECTION_EXPLORE_FEATURES", _View->HintText(), true);
    if (auto* button = _View->TechButton()) {
        RegisterText("APP_TECH_BUTTON_TECH", button->Find<TextElement>("Text1"), false, "TECH");
        RegisterText("APP_TECH_BUTTON_TECHNOLOGY", button->Find<TextElement>("Text2"), false, "technology");
    }
}

void FeatureSliderMediator::ResetFeatures() {
    SendBackground(BackgroundColour::White);
    TakeFeatures();
    if (_Features.empty()) {
        _View->SetState(FeatureSlider::ComponentState::Hidden);
    } else {
        // A variant with features after one without brings the slider back.
        if (ShouldShow() && _View->State() == FeatureSlider::ComponentState::Hidden)
            ShowSlider();
        _View->SetSliderPosition(0, RESET_DURATION);
        ClearSelections();
    }
    SetTech(false);
}

void FeatureSliderMediator::CheckShowState() {
    ShowView(ShouldShow());
}

bool FeatureSliderMediator::ShouldShow() const {
    return IsExploring() && TheApplicationProxy()->IsLandscapeOrientation();
}

void FeatureSliderMediator::ShowView(bool aShow) {
    SetTech(false);
    TakeFeatures();
    SendBackground(BackgroundColour::White);
    if (aShow && !_Features.empty()) {
        ShowSlider();
        // Jumps instead of gliding; a duration of 0 also passes the slider's test for repeated
        // moves.
        _View->SetSliderPosition(0, 0);
        ClearSelections();
    } else {
        // Has to be read before SetState below: only a slider that was active clears the
        // selections when it goes.
        if (_View->State() == FeatureSlider::ComponentState::Active)
            ClearSelections();
        _View->SetState(FeatureSlider::ComponentState::Hidden);
    }
    CheckTechButtonVisible();
}

void FeatureSliderMediator::ShowSlider() {
    _View->SetState(FeatureSlider::ComponentState::Active);
    if (auto* hint = HintFade(*_View))
        hint->Show(0, 0);
}

// However the close-ups are left, and whatever the variant became meanwhile, the slider shows the variant's
// features again.
void FeatureSliderMediator::TakeFeatures() {
    _Features = TheBikeProxy()->GetFeatures();
    // One dot more than there are features, for the position without one: 4 features give 5 dots.
    // An empty list leaves the old count, as both callers then hide the slider.
    if (!_Features.empty())
        _View->SetNumItems(static_cast<int>(_Features.size()) + 1);
}

void FeatureSliderMediator::SetTech(bool aIsTech) {
    // HandleItemSelected reads this flag and the change handlers read the proxy's, so the two have
    // to change together.
    _IsTech = aIsTech;
    TheBikeProxy()->SetIsTechUSPActive(aIsTech);
    // Lit while it leads back to the features.
    if (auto* button = _View->TechButton())
        button->SetSelected(aIsTech);
}

void FeatureSliderMediator::ClearSelections() const {
    SendNotification(OrvexBikesNotes::SELECT_BIKE_FEATURE, QString());
    SendNotification(OrvexBikesNotes::SELECT_BIKE_USP_FEATURE, QString());
}

// Also loads the list that TechButtonClicked and HandleItemSelected work on. Without a bike, a
// variant or a button it returns early, and the list stays as it was.
void FeatureSliderMediator::CheckTechButtonVisible() {
    const auto bike = TheBikeProxy()->Bike();
    if (!bike || !bike->Variant || !_View->TechButton())
        return;
    _USPFeatures = TheUSPFeatureProxy()->GetFeatures(bike->Variant->ID, Model::Enums::USPFeatureType::Tech);
    _View->TechButton()->Show(!_USPFeatures->empty() && ShouldShow(), true);
}

void FeatureSliderMediator::HandleItemSelected(int aItemIndex) {
    if (!IsExploring())
        return;
    // Item 2 means _Features[1], or (*_USPFeatures)[2] in tech mode. Item 0 gives -1 among the
    // features, so the id stays empty and the selection is cleared. An index beyond its list
    // leaves the id empty as well.
    const int index = _IsTech ? aItemIndex : aItemIndex - 1;
    QString id;
    if (!_IsTech && index >= 0 && index < std::ssize(_Features))
        id = _Features[index].Id;
    else if (_IsTech && _USPFeatures && index >= 0 && index < std::ssize(*_USPFeatures))
        id = (*_USPFeatures)[index]->Id;
    if (auto* hint = HintFade(*_View))
        hint->Hide(HINT_FADE_DURATION, 0);

    // On both paths the other kind of selection is cleared before the new one is sent, so that the
    // two do not stand side by side.
    if (index < 0 || !_IsTech) {
        SendNotification(OrvexBikesNotes::SELECT_BIKE_USP_FEATURE, QString());
        SendNotification(OrvexBikesNotes::SELECT_BIKE_FEATURE, id);
        SendBackground(BackgroundColour::White);
        return;
    }
    if (TheBikeProxy()->GetFeature())
        SendNotification(OrvexBikesNotes::SELECT_BIKE_FEATURE, QString());
    SendNotification(OrvexBikesNotes::SELECT_BIKE_USP_FEATURE, id);
    SendBackground(BackgroundColour::Black);
}

void FeatureSliderMediator::TechButtonClicked() {
    SetTech(!_IsTech);
    if (!_IsTech)
        return ResetFeatures();
    if (_USPFeatures && !_USPFeatures->empty()) {
        // No extra dot here, as each one is a close-up. Selecting the first does not move the
        // thumb; HandleBikeUSPFeatureChanged does so once the change is reported. The way back
        // restores the feature count through ResetFeatures.
        _View->SetNumItems(static_cast<int>(_USPFeatures->size()));
        HandleItemSelected(0);
    }
}

void FeatureSliderMediator::HandleBikeFeatureChanged(const QString& aId) {
    // In tech mode HandleItemSelected may clear the feature. Without this test, a change reported
    // for that would send the thumb to 0.
    if (TheBikeProxy()->IsTechUSPActive() || !IsExploring())
        return;
    const auto found = std::ranges::find(_Features, aId, &Model::VO::FeatureVO::Id);
    // An unknown or empty id gives 0, and the feature at index 2 gives 3.
    const int position = found == _Features.end() ? 0 : static_cast<int>(found - _Features.begin()) + 1;
    MoveSlider(position);
    if (position <= 0)
        SendBackground(BackgroundColour::White);
}

void FeatureSliderMediator::HandleBikeUSPFeatureChanged(const USPFeatureVO* aFeature) {
    if (!TheBikeProxy()->IsTechUSPActive() || !_USPFeatures || !IsExploring() || !aFeature)
        return;
    const auto found =
        std::ranges::find_if(*_USPFeatures, [&](const auto& aEntry) { return aEntry->Id == aFeature->Id; });
    // Without a close-up of its list the thumb stays where it is, rather than leave the track.
    if (found != _USPFeatures->end())
        MoveSlider(static_cast<int>(found - _USPFeatures->begin()));
}

// The event carries the requested position. It goes out even when the slider ignores the move
// because the thumb is dragged or already heading there.
void FeatureSliderMediator::MoveSlider(int aPosition) {
    _View->SetSliderPosition(static_cast<float>(aPosition), FOLLOW_DURATION);
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_USP,
                               AnalyticsProxy::GetVariantName() + " | " + QString::number(aPosition));
}

void FeatureSliderMediator::SendBackground(BackgroundColour aColour) const {
    SendNotification(OrvexBikesNotes::SET_BACKGROUND_COLOUR, aColour);
}

// Orientation is left out on purpose of ShouldShow: selections and changes are handled in Explore
// whichever way the screen is turned.
bool FeatureSliderMediator::IsExploring() const {
    return TheApplicationProxy()->State() == ApplicationState::Explore;
}

} // namespace Orvex::Bikes::View::Mediators
