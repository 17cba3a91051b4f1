/*
 * Keeps the spinner and the loading panel in step with a set of requester ids. Notifications add
 * or remove one id or clear the whole set, and only the removal that empties it, or the forced
 * note, switches both off.
 */
#include "screens/browse/loading/ActivityIndicatorMediator.h"

#include "core/notes/OrvexBikesNotes.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;

namespace {

ActivityIndicatorMediator::RequesterId RequesterOf(const Notification& aNotification, Note<Optional<QString>> aNote) {
    const QString* id = aNotification.TryBody(aNote);
    return id ? ActivityIndicatorMediator::RequesterId(*id) : std::nullopt;
}

} // namespace

QStringList ActivityIndicatorMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR,
            OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR_FORCED};
}

void ActivityIndicatorMediator::HandleNotification(const Notification& aNotification) {
    if (aNotification.Name() == OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR)
        AddShowLoadingRequest(RequesterOf(aNotification, OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR));
    else if (aNotification.Name() == OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR)
        RemoveShowLoadingRequest(RequesterOf(aNotification, OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR));
    else
        RemoveAllLoadingRequests();
}

void ActivityIndicatorMediator::AddShowLoadingRequest(const RequesterId& aId) {
    // A repeated request from the same id ends here, so a single hide releases it however often it
    // asked.
    if (!_Requesters.insert(aId).second)
        return;
    Show();
    if (_LoadingPanel)
        _LoadingPanel->Show();
}

void ActivityIndicatorMediator::RemoveShowLoadingRequest(const RequesterId& aId) {
    // With A and B waiting, hiding A changes nothing on screen and hiding B clears it. An id that
    // was not in the set is ignored, even when the set is already empty.
    if (_Requesters.erase(aId) > 0 && _Requesters.empty())
        RemoveAllLoadingRequests();
}

void ActivityIndicatorMediator::RemoveAllLoadingRequests() {
    // Runs with an empty set too, so the forced note also takes down a panel that nobody
    // requested.
    _Requesters.clear();
    Hide();
    if (_LoadingPanel)
        _LoadingPanel->Hide(false);
}

void ActivityIndicatorMediator::Show() {
    if (_Indicator)
        _Indicator->SetActive(true);
}

void ActivityIndicatorMediator::Hide() {
    if (_Indicator)
        _Indicator->SetActive(false);
}

} // namespace Orvex::Bikes::View::Mediators
