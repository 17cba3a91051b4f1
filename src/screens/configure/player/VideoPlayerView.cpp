/*
 * Runs one web page at a time inside an overlay and turns the screen to landscape for it. Opening
 * remembers the orientation, removes a previous page and starts a task that creates the new page,
 * waits a frame and loads it. The back button and the page's close message meet in
 * HandleButtonClick, which only raises the callback; the owner has to answer with Dispose to close
 * the overlay.
 */
#include "screens/configure/player/VideoPlayerView.h"

#include "baselib/input/InputController.h"
#include "baselib/logging/DebugLogger.h"
#include "baselib/video/YoutubeHosts.h"

namespace Orvex::Bikes::View::Components {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr char OPEN_TASK[] = "OpenPage";
constexpr char BACK[] = "back";
constexpr char CLOSE_MESSAGE[] = "close";

QString QueryField(const char* aKey, const QString& aValue) {
    // Encoded field by field, so that an "&" or "=" inside a text cannot split the query: the
    // title "A & B" becomes "title=A%20%26%20B".
    return QString(aKey) + '=' + QString::fromLatin1(QUrl::toPercentEncoding(aValue));
}

} // namespace

QUrl VideoPlayerView::PageAddress(const QString& aVideoId, const PageTexts& aTexts) {
    QUrl page(PLAYER_PAGE);
    const QStringList fields{QueryField("id", aVideoId), QueryField("host", Vosk::StageLib::Video::YoutubeHosts::Web()),
                             QueryField("title", aTexts.Title), QueryField("body", aTexts.Body),
                             QueryField("close", aTexts.Close)};
    page.setQuery(fields.join('&'), QUrl::StrictMode);
    return page;
}

void VideoPlayerView::Start() {
    if (BackButton)
        BackButton->OnClick.Add(this, [this] { HandleButtonClick(BACK); });
}

void VideoPlayerView::OpenYoutubeVideo(const QString& aVideoId) {
    DebugLogger::Log("Video ID " + aVideoId);
    // While a video is open the screen is on its side already, which is not where it should return to.
    if (!_webView)
        _orgScreenOrientation = Screen::Orientation();
    CloseWebView();
    Object()->SetActive(true);
    StartTask(OPEN_TASK, OpenPage(aVideoId));
}

void VideoPlayerView::Dispose() {
    // Without a web view (none could be made) there is no orientation to restore, but the overlay still goes.
    if (!_webView)
        return Object()->SetActive(false);
    CloseWebView();
    Screen::SetOrientation(_orgScreenOrientation);
    Object()->SetActive(false);
}

// Takes the id by value, since the coroutine still needs it when the caller's string may be gone.
Task VideoPlayerView::OpenPage(QString aVideoId) {
    try {
        _webView = WebPage::Create(_PageArea ? _PageArea : qobject_cast<QQuickItem*>(Object()));
    } catch (const std::runtime_error& failure) {
        DebugLogger::LogWarning("The video cannot be shown: " + QString(failure.what()));
        co_return;
    }
    co_await EndOfFrame();
    // The page may have been destroyed during the wait; the QPointer is then null.
    if (!_webView)
        co_return;
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Connected before loading, so that no early message is lost.
    _webView->MessageReceived.Add(this, &VideoPlayerView::HandleMessage);
    _webView->Load(PageAddress(aVideoId, Texts));
    Object()->SetActive(true);
}

void VideoPlayerView::HandleButtonClick(const QString& aName) {
    if (aName != BACK)
        return;
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    if (OnBackButtonPressed)
        OnBackButtonPressed();
}

void VideoPlayerView::HandleMessage(const QString& aPath) {
    if (aPath != CLOSE_MESSAGE)
        return;
    DebugLogger::Log("Close video window");
    HandleButtonClick(BACK);
}

void VideoPlayerView::CloseWebView() {
    // Stopped first, so that an opening still waiting for its frame does not go on with a page
    // that is destroyed here.
    StopTask(OPEN_TASK);
    if (WebPage* page = std::exchange(_webView, nullptr)) {
        page->MessageReceived.Clear();
        page->Object()->Destroy();
    }
}

} // namespace Orvex::Bikes::View::Components
