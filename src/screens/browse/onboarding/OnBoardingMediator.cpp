/*
 * Runs the onboarding screen while the application state is OnBoarding and hides it in other
 * states. Entering the state picks the first unseen onboarding, localizes its captions and hands
 * them to the view. The view reports back through two events: a video that is under way takes the
 * spinners down, and a skip or failure records the onboarding and leaves the state.
 * _CurrentOnboarding carries the chosen id from ShowView to HandleSkip.
 */
#include "screens/browse/onboarding/OnBoardingMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/localization/LanguageUtilities.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;
using Model::LanguageUtilities;
using Model::Enums::ApplicationState;
using Model::Proxies::AnalyticsProxy;
using Model::Proxies::OnBoardingProxy;

namespace {

constexpr char ACTIVITY[] = "OB";

// The order of the list decides: the second is offered only once the first can no longer be shown.
// Empty when neither can.
QString FirstUnseen(const OnBoardingProxy& aOnBoardings) {
    for (const char* id : {OnBoardingProxy::ONBOARDING1, OnBoardingProxy::ONBOARDING2})
        if (aOnBoardings.CanShowOnBoarding(id))
            return id;
    return {};
}

} // namespace

QStringList OnBoardingMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED};
}

void OnBoardingMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) == ApplicationState::OnBoarding)
        ShowView();
    else
        HideView();
}

void OnBoardingMediator::OnRegister() {
    if (!_View)
        return;
    _View->Hide(0, 0);
    _View->OnVideoIsPrepared.Add(this, &OnBoardingMediator::HandleVideoPrepared);
    _View->OnSkipClick.Add(this, &OnBoardingMediator::HandleSkip);
}

void OnBoardingMediator::ShowView() {
    _View->Dispose();
    _View->Show(0.2f, 0);
    SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(ACTIVITY));

    _CurrentOnboarding = FirstUnseen(*TheOnBoardingProxy());
    auto onBoarding = TheOnBoardingProxy()->GetOnBoardingById(_CurrentOnboarding);
    // With nothing to play, the state is left at once by the same route as a failed video.
    if (!onBoarding)
        return HandleSkip(true);
    // Populate copies the captions, so the localized texts must be in place before it is called.
    for (Model::VO::OnBoardingContentVO& caption : onBoarding->Content) {
        caption.TitleLocalized = LanguageUtilities::GetText(caption.Title, "N/A");
        caption.DescriptionLocalized = LanguageUtilities::GetText(caption.Description, "N/A");
    }
    _View->Populate(*onBoarding, LanguageUtilities::GetText("APP_ONBOARDING_SKIP", "SKIP"));
}

void OnBoardingMediator::HideView() {
    // The back key leaves without a skip, possibly before the video has begun.
    if (_View->Visible())
        SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(ACTIVITY));
    _View->Hide(0, 0);
}

void OnBoardingMediator::HandleVideoPrepared() {
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(ACTIVITY));
    // The bike that was being opened goes on loading behind the video, without a spinner over it.
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR,
                     QString(Model::Proxies::ProductData::ProductDataProxy::MODEL_ACTIVITY));
}

void OnBoardingMediator::HandleSkip(bool aOnboardingFailed) {
    // A skip can come before the video is under way, while the spinners may still be up.
    HandleVideoPrepared();
    // Asked before the state is left, because hiding the view ends in Dispose, which clears the
    // captions the answer rests on. When no onboarding was found there are none, and this counts
    // as a skip.
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_ONBOARDING,
                               _View->HasWatchedOnboarding() ? AnalyticsProxy::ACTION_ONBOARDING_WATCHED
                                                             : AnalyticsProxy::ACTION_ONBOARDING_SKIP,
                               QString("1"));
    TheOnBoardingProxy()->SaveOnBoarding(_CurrentOnboarding);
    TheApplicationProxy()->ExitOnBoardingStateReset(aOnboardingFailed);
}

} // namespace Orvex::Bikes::View::Mediators
