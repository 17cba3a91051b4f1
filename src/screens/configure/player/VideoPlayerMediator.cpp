/*
 * Turns video requests that arrive as notifications into calls on the player view and announces
 * the outcome. Opening reduces the request to a video id, hands the view its localized texts and
 * then starts it. Closing, whether asked for by the view's callback or by a notification, ends in
 * Close, which disposes the view and reports back.
 */
#include "screens/configure/player/VideoPlayerMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/localization/LanguageUtilities.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;
using Model::LanguageUtilities;
using Model::Proxies::AnalyticsProxy;

namespace {

constexpr char ID_MARKER[] = "?v=";

} // namespace

QString VideoPlayerMediator::VideoIdOf(const QString& aVideo) {
    const qsizetype marker = aVideo.indexOf(ID_MARKER);
    // For "watch?v=abc" the marker is at 5 and 3 characters long, so the id starts at 8: "abc". A
    // sizeof would count the terminating zero too and skip one character too many.
    return marker < 0 ? aVideo : aVideo.mid(marker + QLatin1String(ID_MARKER).size());
}

QStringList VideoPlayerMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::OPEN_VIDEOPLAYER, OrvexBikesNotes::BACK_PRESSED};
}

void VideoPlayerMediator::HandleNotification(const Notification& aNotification) {
    if (aNotification.Name() == OrvexBikesNotes::OPEN_VIDEOPLAYER) {
        Open(aNotification.Body(OrvexBikesNotes::OPEN_VIDEOPLAYER));
    } else {
        Close();
    }
}

void VideoPlayerMediator::OnRegister() {
    if (!_View)
        return;
    _View->Object()->SetActive(false);
    _View->OnBackButtonPressed = Guard([this] { Close(); });
}

void VideoPlayerMediator::Open(const QString& aVideo) {
    if (!_View || aVideo.isEmpty())
        return;
    const QString id = VideoIdOf(aVideo);
    // Set before the view opens, because the page address is built from them. They are fetched for
    // each video, so a changed language shows.
    _View->Texts = {LanguageUtilities::GetText("APP_VIDEO_UNAVAILABLE_TITLE", "This video cannot be played here"),
                    LanguageUtilities::GetText("APP_VIDEO_UNAVAILABLE_BODY",
                                               "The video service cannot be reached. Please try again later."),
                    LanguageUtilities::GetText("APP_VIDEO_CLOSE", "Close")};
    _View->OpenYoutubeVideo(id);
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_VIDEOS, AnalyticsProxy::ACTION_VIDEO_SELECT, id);
    SendNotification(OrvexBikesNotes::VIDEOPLAYER_OPENED);
}

void VideoPlayerMediator::Close() {
    if (_View)
        _View->Dispose();
    SendNotification(OrvexBikesNotes::VIDEOPLAYER_CLOSED);
}

} // namespace Orvex::Bikes::View::Mediators
