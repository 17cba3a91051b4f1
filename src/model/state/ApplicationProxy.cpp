/*
 * Keeps the current screen state with a history of the states left, and announces changes by
 * notification. A state change first applies the orientation rule of the new state, then the
 * onboarding rule, and either may replace the state before it is announced. Forcing an orientation
 * checks onboarding too, so the two rules call into each other. Menu and category are simpler:
 * they are stored and announced when they differ.
 */
#include "model/state/ApplicationProxy.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/state/BaseApplicationBehaviour.h"

namespace Orvex::Bikes::Model::Proxies {

using Controller::Notes::OrvexBikesNotes;
using Enums::ApplicationState;

namespace {

/// The side on which the screen lies; none while it is upright.
std::optional<ScreenOrientation> LandscapeSide() {
    const ScreenOrientation orientation = Screen::Orientation();
    if (orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight)
        return orientation;
    return std::nullopt;
}

} // namespace

ApplicationProxy::ApplicationProxy(BaseApplicationBehaviour* aBehaviour) : BaseProxy(NAME), _Behaviour(aBehaviour) {}

ApplicationProxy::~ApplicationProxy() = default;

void ApplicationProxy::SetState(ApplicationState aState) {
    if (aState == _State)
        return;
    // History and state are updated before the checks, which read _State and may call SetState
    // again.
    _History.push_back(_State);
    _State = aState;
    CheckScreenOrientation();
    CheckOnBoarding();

    if (IsConfigState(_State) || _State == ApplicationState::Explore)
        ReportFrameRate();
    // Sends _State rather than aState, because the checks above may have switched to onboarding.
    SendNotification(OrvexBikesNotes::APPLICATION_STATE_CHANGED, _State);
    if (AnalyticsProxy* analytics = TheAnalyticsProxy())
        analytics->LogPage(AnalyticsProxy::GetScreenName());
}

void ApplicationProxy::ReportFrameRate() const {
    if (_Behaviour)
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_APPSTATS, AnalyticsProxy::ACTION_FPS, _Behaviour->GetFPS());
}

std::optional<size_t> ApplicationProxy::FindLastState() const {
    // The index is tested before it is decremented, so the unsigned counter stops cleanly at 0.
    // Example: with history AR, RangeMenu, Configure, ShopList and current state Configure,
    // entries 3 and 2 are skipped and the result is 1, RangeMenu.
    for (size_t i = _History.size(); i-- > 0;)
        if (_History[i] != ApplicationState::ShopList && _History[i] != _State)
            return i;
    return std::nullopt;
}

ApplicationState ApplicationProxy::GetLastState() const {
    const std::optional<size_t> last = FindLastState();
    return last ? _History[*last] : ApplicationState::RangeMenu;
}

bool ApplicationProxy::HasLastState() const {
    // The oldest entry is the value that the state had before any screen was shown.
    return HasStarted() && FindLastState() != 0u;
}

bool ApplicationProxy::IsConfigState(ApplicationState aState) {
    // Relies on the order of the enum: a state placed between these two counts as a configuration
    // state.
    return aState >= ApplicationState::Configure && aState <= ApplicationState::ConfigureCategoryList;
}

void ApplicationProxy::ExitOnBoardingStateReset(bool aOnBoardingFailed) {
    // The target is read before it is reset, so a later exit without a new diversion leads to the
    // home menu.
    SetState(aOnBoardingFailed ? ApplicationState::RangeMenu : _ExitOnBoardingState);
    _ExitOnBoardingState = ApplicationState::RangeMenu;
}

void ApplicationProxy::SetMenu(Enums::MenuState aMenu) {
    // The new value is stored before the note goes out, so listeners that read Menu() already get
    // it.
    if (std::exchange(_Menu, aMenu) != aMenu)
        SendNotification(OrvexBikesNotes::MENU_STATE_CHANGED, aMenu);
}

void ApplicationProxy::SetCategory(View::Enums::BikeCategory aCategory) {
    if (std::exchange(_Category, aCategory) != aCategory)
        SendNotification(OrvexBikesNotes::CATEGORY_CHANGED, aCategory);
}

void ApplicationProxy::SetScreenOrientation(ScreenOrientation aOrientation, bool aForce) {
    if (aForce) {
        _CurrentOrientation = aOrientation;
        Screen::SetOrientation(aOrientation);
    }
    // When onboarding takes over, the orientation note is withheld, though a forced orientation
    // has already been applied.
    if (!CheckOnBoarding())
        SendNotification(OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED, aOrientation);
}

bool ApplicationProxy::IsLandscapeOrientation() const {
    // Compares sizes instead of asking for the orientation, so a square screen does not count as
    // landscape.
    return Screen::Width() > Screen::Height();
}

void ApplicationProxy::CheckScreenOrientation() {
    switch (_State) {
    case ApplicationState::AR:
    case ApplicationState::Explore:
        return SetScreenOrientation(ScreenOrientation::AutoRotation, true);
    case ApplicationState::RangeMenu:
    case ApplicationState::RangeSelect:
    case ApplicationState::AccessoriesCatalogue:
        return SetScreenOrientation(ScreenOrientation::Portrait, true);
    default:
        // Other states lock the screen to the landscape side it is already on; an upright screen
        // is left as it is.
        if (const auto side = LandscapeSide())
            SetScreenOrientation(*side, true);
    }
}

bool ApplicationProxy::CheckOnBoarding() {
    if (_HasFinishedOnBoarding)
        return false;

    // The home menu is replaced before anybody has heard of it, so it leaves no trace in the history.
    if (_State == ApplicationState::RangeMenu && CanShowOnBoarding(OnBoardingProxy::ONBOARDING1)) {
        _ExitOnBoardingState = ApplicationState::RangeMenu;
        _State = ApplicationState::OnBoarding;
        return true;
    }
    if (_State == ApplicationState::Explore && CanShowOnBoarding(OnBoardingProxy::ONBOARDING2) &&
        IsLandscapeOrientation()) {
        // SetState is used here, unlike above, so Explore enters the history. The nested call
        // checks onboarding again, but the state is then OnBoarding and matches neither rule,
        // which ends the recursion.
        _ExitOnBoardingState = ApplicationState::Explore;
        SetState(ApplicationState::OnBoarding);
        // From here on this object starts no onboarding of either kind, so returning to Explore
        // does not divert again.
        _HasFinishedOnBoarding = true;
        if (const auto side = LandscapeSide())
            Screen::SetOrientation(*side);
        return true;
    }
    return false;
}

bool ApplicationProxy::CanShowOnBoarding(const QString& aId) const {
    const OnBoardingProxy* onBoarding = TheOnBoardingProxy();
    return onBoarding && onBoarding->CanShowOnBoarding(aId);
}

void ApplicationProxy::RunTask(Task aTask) const {
    // The pointer turns null when the behaviour is destroyed; a task given after that is dropped
    // without running.
    if (_Behaviour)
        _Behaviour->StartTask(std::move(aTask));
}

BaseApplicationBehaviour* ApplicationProxy::ApplicationBehaviour() const {
    return _Behaviour;
}

} // namespace Orvex::Bikes::Model::Proxies
