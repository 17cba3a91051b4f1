#pragma once

#include "model/base/BaseProxy.h"
#include "model/onboarding/OnBoardingVO.h"

namespace Orvex::Bikes::Model::Proxies {

/// The introductory videos, and which of them this device has seen.
class OnBoardingProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "OnBoardingProxy";
    /// Shown before the home menu.
    static constexpr char ONBOARDING1[] = "onboarding1";
    /// Shown when the showroom is first seen in landscape.
    static constexpr char ONBOARDING2[] = "onboarding2";
    static constexpr char PREFS_PREFIX[] = "ONBOARDING-";

    OnBoardingProxy() : BaseProxy(NAME) {}

    /// Ends in ONBOARDING_DATA_LOADED or the error dialog.
    void LoadData();
    bool Loaded() const { return _Loaded; }
    void ClearData();

    std::optional<VO::OnBoardingVO> GetOnBoardingById(const QString& aId) const;

    /// Whether it exists and has not been seen.
    bool CanShowOnBoarding(const QString& aId) const;
    /// Marks it as seen, for good. An empty id does nothing.
    void SaveOnBoarding(const QString& aId);
    void ResetOnBoarding();

private:
    std::map<QString, VO::OnBoardingVO> _OnBoarding;
    bool _Loaded = false;
};

} // namespace Orvex::Bikes::Model::Proxies
