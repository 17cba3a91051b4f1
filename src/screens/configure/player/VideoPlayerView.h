#pragma once

#include "platform/device/Screen.h"
#include "platform/media/WebPage.h"
#include "platform/ui/Button.h"

namespace Orvex::Bikes::View::Components {

/// The full-screen overlay that plays one video of the video service on the packed player page, in landscape. Its own
/// back button and the page's "close" message both raise OnBackButtonPressed; Dispose closes it.
class VideoPlayerView : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Button* backButton MEMBER BackButton)
    Q_PROPERTY(QQuickItem* pageArea MEMBER _PageArea)

public:
    static constexpr char PLAYER_PAGE[] = "qrc:/qt/qml/Orvex/Configure/player/YoutubePlayer/yt.html";

    /// What the page says in the current language when the video cannot be played.
    struct PageTexts {
        QString Title;
        QString Body;
        QString Close;
    };

    Button* BackButton = nullptr;
    std::function<void()> OnBackButtonPressed;
    PageTexts Texts;

    /// The player page for a video id: the id, the video service's host and the texts travel encoded in its query.
    static QUrl PageAddress(const QString& aVideoId, const PageTexts& aTexts);

    /// Replaces an open video. The orientation to return to stays the one from before the first.
    void OpenYoutubeVideo(const QString& aVideoId);
    /// Closes the page and returns the screen to its orientation; nothing while none is open.
    void Dispose();

    bool IsOpen() const { return _webView != nullptr; }

protected:
    void Start() override;

private:
    Task OpenPage(QString aVideoId);
    void HandleButtonClick(const QString& aName);
    void HandleMessage(const QString& aPath);
    void CloseWebView();

    /// Where the page goes, under the back button.
    QQuickItem* _PageArea = nullptr;
    QPointer<WebPage> _webView;
    ScreenOrientation _orgScreenOrientation = ScreenOrientation::Portrait;
};

} // namespace Orvex::Bikes::View::Components
