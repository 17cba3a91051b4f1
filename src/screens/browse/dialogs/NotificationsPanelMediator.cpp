/*
 * Puts a question into the panel, keeps its handler, and calls that handler at most once with the
 * answer. Show and HandleButtonClick share the handler and _AwaitsAnswer, which tells after the
 * handler has run whether a new question has taken the panel.
 */
#include "screens/browse/dialogs/NotificationsPanelMediator.h"

namespace Orvex::Bikes::View::Mediators {

namespace {

constexpr float FADE_DURATION = 0.3f;

} // namespace

QStringList NotificationsPanelMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL, OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL};
}

void NotificationsPanelMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL)
        Show(aNotification.Body(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL));
    else
        _View->Hide(FADE_DURATION, 0);
}

void NotificationsPanelMediator::BindView() {
    TakeClicks(&NotificationsPanelMediator::HandleButtonClick);
    _View->Hide(0, 0);
}

void NotificationsPanelMediator::Show(const Core::Model::VO::NotificationVO& aDialog) {
    _View->TitleText->SetText(aDialog.Title.toUpper());
    _View->BodyText->SetText(aDialog.Body);
    _View->NoText->SetText(aDialog.NoText);
    _View->YesText->SetText(aDialog.YesText);
    _View->NoButton->SetActive(aDialog.showNoText);
    // Overwrites the handler of a question that is still open, which is why a replaced question
    // gets no answer.
    _NotificationHandler = aDialog.ResponseHandler;
    _AwaitsAnswer = true;
    _View->Show(FADE_DURATION, 0);
}

void NotificationsPanelMediator::HandleButtonClick(const QString& aName) {
    // Other names leave the question open. "Yes" answers true, while "No" and "Close" both answer
    // false.
    if (aName != "Yes" && aName != "No" && aName != "Close")
        return;
    // Cleared before the handler runs, because a Show from within it sets the flag again. Clearing
    // it afterwards would hide the new question.
    _AwaitsAnswer = false;
    // The member is emptied before the call, so a second click during the fade finds no handler,
    // and a handler that the next question stores is not wiped out.
    if (const auto handler = std::exchange(_NotificationHandler, {}))
        RunReporting([&] { handler(aName == "Yes"); });
    // The handler may have asked the next question, which has to stay up.
    if (!_AwaitsAnswer)
        SendNotification(OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL);
}

} // namespace Orvex::Bikes::View::Mediators
