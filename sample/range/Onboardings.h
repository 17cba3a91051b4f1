#pragma once

namespace Orvex::Sample {

/// An onboarding video is a row of scenes of equal length, with one caption to each.
struct Onboarding {
    static constexpr int SCENES = 4;
    static constexpr double SCENE_SECONDS = 3.5;

    const char* Id;
    bool IsLandscape;
};

inline constexpr Onboarding RANGE_ONBOARDING = {"onboarding1", false};
inline constexpr Onboarding SHOWROOM_ONBOARDING = {"onboarding2", true};

} // namespace Orvex::Sample
