#pragma once

#include "model/configuration/Config.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes {

/// Opens the maker's video channel in the video application or, if none takes over within a second, on the web.
class LinkManager : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QString NATIVECHANNEL = Configuration::Config::VIDEO_CHANNEL;
    static inline QString WEBCHANNEL = Configuration::Config::VIDEO_PLAYLISTS_PAGE;

    /// The scene's one; null when it has none.
    static LinkManager* Instance();

    /// Replaces both addresses and opens the channel.
    void DoOpenYoutubeAppWrapper(const QString& aNativeUrl, const QString& aWebUrl);

protected:
    void Awake() override;

private:
    Task OpenChannel();

    bool _LeftApp = false;
};

} // namespace Orvex::Bikes
