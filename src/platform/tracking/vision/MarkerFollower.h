#pragma once

#include "platform/tracking/TrackedPose.h"
#include "platform/tracking/vision/MarkerModel.h"

#include <memory>

namespace Orvex {

/// Follows the marker through the pictures of one camera session. One thread at a time.
class MarkerFollower {
public:
    /// The marker counts as found after this many sightings in a row, and as lost after this many misses.
    static constexpr int SIGHTINGS_TO_FIND = 2;
    static constexpr int MISSES_TO_LOSE = 8;

    explicit MarkerFollower(std::shared_ptr<const MarkerModel> aModel) : _Model(std::move(aModel)) {}

    /// The camera's pose while the marker counts as found. Over a few misses the last pose holds.
    std::optional<TrackedPose> Follow(const QImage& aPicture);

private:
    std::optional<MarkerModel::Placement> Locate(const cv::Mat& aPicture) const;
    void Steady(const std::vector<cv::Point2f>& aOutline);
    std::optional<TrackedPose> SolvePose(cv::Size aPicture) const;

    std::shared_ptr<const MarkerModel> _Model;
    std::optional<MarkerModel::Placement> _Placement;
    std::vector<cv::Point2f> _Outline;
    std::optional<TrackedPose> _Pose;
    int _Sightings = 0;
    int _Misses = 0;
};

} // namespace Orvex
