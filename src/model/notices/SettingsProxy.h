#pragma once

#include "model/base/BaseProxy.h"
#include "model/notices/SunsetVO.h"

namespace Orvex::Bikes::Model::Proxies {

/// The service notice: whether, and when, the application is withdrawn.
class SettingsProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "SettingsProxy";

    SettingsProxy() : BaseProxy(NAME) {}

    /// Ends in SETTINGS_DATA_LOADED or the error dialog.
    void LoadData();
    bool Loaded() const { return _Loaded; }

    const std::optional<VO::SunsetVO>& Sunset() const { return _Sunset; }
    /// Whether at least one whole day is left.
    bool IsAppAvailable() const;
    /// A text of the notice for the current market, else for the default market, else aDefault.
    QString GetSunsetLabel(std::string_view aName, const QString& aDefault) const;

    /// Raises the notice if one is on. Asked before the document is in, it does so when the document arrives.
    void CheckForUpdate();

private:
    void ReadSunset(const Json& aDocument);
    void FinishLoad();

    std::optional<VO::SunsetVO> _Sunset;
    bool _EnableSunset = false;
    bool _Loaded = false;
    bool _IsCheckDue = false;
};

} // namespace Orvex::Bikes::Model::Proxies
