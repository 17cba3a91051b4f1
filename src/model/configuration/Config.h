#pragma once

#include "core/configuration/Config.h"

namespace Orvex::Bikes::Configuration {

/// What the configurator adds to the shared configuration: the maker's places on the web.
class Config : public Core::Configuration::Config {
public:
    static constexpr char MOTORCYCLES_PAGE[] = "https://www.example.com/motorcycles";
    static constexpr char ACCOUNT_PAGE[] = "https://www.example.com/account/profile";
    static constexpr char VIDEO_CHANNEL[] = "https://video.example.com/orvex";
    static constexpr char VIDEO_PLAYLISTS_PAGE[] = "https://video.example.com/orvex/playlists";

    /// The text that goes with a shared picture of the model.
    static QString GetShareHashTag(const QString& aModelName);
};

} // namespace Orvex::Bikes::Configuration
