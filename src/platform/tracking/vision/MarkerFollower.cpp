/*
 * Finds the marker in each picture and works out where the camera stands. Follow locates the
 * outline, steadies it against the previous one and solves the pose from its corners. Counts of
 * sightings and misses in a row delay both finding and losing the marker, so one odd picture does
 * not make it flicker. The state carries over between calls, so pictures must come in order and
 * one at a time.
 */
#include "platform/tracking/vision/MarkerFollower.h"

#include "platform/tracking/Lens.h"
#include "platform/tracking/vision/Pixels.h"

#include <opencv2/calib3d.hpp>

namespace Orvex {

namespace {

/// Larger pictures cost time and make the pose no better.
constexpr int WORKING_SIDE = 640;

/// An outline that moves less than this many pixels is mostly noise, and is followed slowly.
constexpr float NOISE_PIXELS = 1.5f;
constexpr float SLOWEST_FOLLOWING = 0.15f;

/// The marker's own frame has y down its picture and z into the floor.
Vector3 ToScene(const cv::Vec3d& aVector) {
    // This mapping mirrors: one step down the picture, (0, 1, 0), becomes (0, 0, -1).
    return {aVector[0], -aVector[2], -aVector[1]};
}

} // namespace

std::optional<TrackedPose> MarkerFollower::Follow(const QImage& aPicture) {
    const cv::Mat grey = ToGrey(aPicture, WORKING_SIDE);
    const auto placement = Locate(grey);
    if (!placement) {
        _Sightings = 0;
        if (++_Misses >= MISSES_TO_LOSE) {
            _Placement.reset();
            _Pose.reset();
        }
        // Until enough misses have come in a row, the last pose still stands.
        return _Pose;
    }

    _Placement = placement;
    _Misses = 0;
    Steady(_Model->Outline(*placement));
    // A marker that already has a pose needs no new run of sightings. If solving fails, the old
    // pose is kept.
    if (++_Sightings >= SIGHTINGS_TO_FIND || _Pose)
        if (const auto pose = SolvePose(grey.size()))
            _Pose = pose;
    return _Pose;
}

std::optional<MarkerModel::Placement> MarkerFollower::Locate(const cv::Mat& aPicture) const {
    // Searching near the last placement comes first; the whole picture is searched only when that
    // fails.
    if (const auto nearby = _Placement ? _Model->Refine(aPicture, *_Placement) : std::nullopt)
        return nearby;
    const auto guess = _Model->Detect(aPicture);
    return guess ? _Model->Refine(aPicture, *guess) : std::nullopt;
}

void MarkerFollower::Steady(const std::vector<cv::Point2f>& aOutline) {
    if (_Outline.empty())
        _Outline = aOutline;
    // The largest shift of any corner in x or y. A shift of 0.3 pixels gives a share of 0.15 +
    // 0.85 * 0.2 = 0.32, and one of 1.5 is followed in full.
    const float moved = float(cv::norm(aOutline, _Outline, cv::NORM_INF));
    const float share = Lerp(SLOWEST_FOLLOWING, 1.0f, moved / NOISE_PIXELS);
    for (std::size_t corner = 0; corner < _Outline.size(); ++corner)
        _Outline[corner] = Lerp(_Outline[corner], aOutline[corner], share);
}

std::optional<TrackedPose> MarkerFollower::SolvePose(cv::Size aPicture) const {
    const double focalLength = Lens::FocalLength({aPicture.width, aPicture.height});
    // Pixel centres count from 0, so the middle of 640 columns is 319.5.
    const cv::Matx33d lens(focalLength, 0, (aPicture.width - 1) / 2.0, 0, focalLength, (aPicture.height - 1) / 2.0, 0,
                           0, 1);
    cv::Vec3d turn, shift;
    if (!cv::solvePnP(_Model->Corners(), _Outline, lens, cv::noArray(), turn, shift, false, cv::SOLVEPNP_IPPE))
        return std::nullopt;
    cv::solvePnPRefineLM(_Model->Corners(), _Outline, lens, cv::noArray(), turn, shift);
    if (!cv::checkRange(turn) || !cv::checkRange(shift))
        return std::nullopt;

    cv::Matx33d markerToCamera;
    cv::Rodrigues(turn, markerToCamera);
    const auto inScene = [&](const cv::Vec3d& aInCamera) { return ToScene(markerToCamera.t() * aInCamera); };
    // The camera sits at minus the shift, turned back into the marker's frame. The columns are its
    // right, up and forward axes; OpenCV's y points down, and flipping it offsets the mirroring in
    // ToScene, which leaves a true rotation.
    return TrackedPose{inScene(-shift),
                       glm::quat_cast(glm::mat3(inScene({1, 0, 0}), inScene({0, -1, 0}), inScene({0, 0, 1})))};
}

} // namespace Orvex
