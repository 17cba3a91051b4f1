#pragma once

#include "platform/media/VideoPlayer.h"
#include "platform/ui/Graphic.h"

namespace Orvex {

/// Shows a VideoPlayer's picture; nothing while it has no player. Of its colour only the alpha counts. A player feeds
/// one image at a time, and should be given to it before it plays.
class VideoImage : public Orvex::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Fit fit MEMBER _Fit NOTIFY fitChanged)

public:
    enum class Fit { Stretch, Contain, Cover };
    Q_ENUM(Fit)

    VideoPlayer* Player() const { return _Player; }
    /// Null takes the picture away.
    void SetPlayer(VideoPlayer* aPlayer);

Q_SIGNALS:
    void fitChanged();

private:
    QPointer<VideoPlayer> _Player;
    QPointer<QQuickItem> _Surface;
    Fit _Fit = Fit::Stretch;
};

} // namespace Orvex
