#pragma once

#include <vector>

#include <QString>

namespace Orvex::Bikes::Model::VO {

enum class OnBoardingOrientation { Portrait, Landscape };

/// A caption over an onboarding video.
struct OnBoardingContentVO {
    QString Id;
    /// Text keys; the onboarding screen fills the localised pair from them.
    QString Title;
    QString Description;
    QString TitleLocalized;
    QString DescriptionLocalized;
    /// Seconds into the video.
    float Start = 0;
    float End = 0;
};

struct OnBoardingVO {
    QString Id;
    QString VideoUrl;
    OnBoardingOrientation Orientation = OnBoardingOrientation::Portrait;
    std::vector<OnBoardingContentVO> Content;
};

} // namespace Orvex::Bikes::Model::VO
