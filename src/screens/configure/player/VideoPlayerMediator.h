#pragma once

#include "model/base/BaseMediator.h"
#include "screens/configure/player/VideoPlayerView.h"

namespace Orvex::Bikes::View::Mediators {

/// Opens the video player on "OpenVideoPlayer" with a watch address or a bare video id, and closes it on its back
/// button, the page's close message or the back key. Every close request is announced, so that the screen that opened
/// the player comes back.
class VideoPlayerMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "VideoPlayerMediator";

    explicit VideoPlayerMediator(Components::VideoPlayerView* aView) : BaseMediator(NAME), _View(aView) {}

    /// The text after the first "?v=", the rest of the address included; else the whole text.
    static QString VideoIdOf(const QString& aVideo);

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override;

private:
    void Open(const QString& aVideo);
    void Close();

    QPointer<Components::VideoPlayerView> _View;
};

} // namespace Orvex::Bikes::View::Mediators
