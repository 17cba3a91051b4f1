/*
 * Learns a flat marker once, then finds its homography in grey pictures. Construction keeps a
 * small grey copy, a blurred copy with corner points, and binary descriptors taken from simulated
 * slanted views. The wide search matches those descriptors over the whole picture and gives a
 * rough placement. Refinement warps the picture back onto the marker by a guess, measures the
 * remaining shift with optical flow, and accepts the result only if it still correlates with the
 * marker. Both paths rely on the same RANSAC fit.
 */
#include "platform/tracking/vision/MarkerModel.h"

#include "platform/tracking/vision/Pixels.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace Orvex {

namespace {

constexpr int REFERENCE_SIDE = 320;

constexpr int FEATURES_PER_VIEW = 220;
constexpr int FEATURES_PER_PICTURE = 400;
// Passed both as the patch size and as the edge threshold, so it is also the margin in which no
// feature is found.
constexpr int FEATURE_PATCH = 25;
/// Of a descriptor's 256 bits.
constexpr float MAX_FEATURE_DISTANCE = 56;
// Four pairs always yield some homography, so only the pairs beyond four are evidence.
constexpr int MIN_MATCHES = 10;
constexpr std::size_t MAX_MATCHES = 80;
// In picture pixels, because the fit measures its error on the target side. LANDMARK_TOLERANCE is
// in pixels of the marker's copy for the same reason.
constexpr double MATCH_TOLERANCE = 4;

constexpr int MAX_FIT_TRIALS = 300;

constexpr int LANDMARK_COUNT = 120;
constexpr int MIN_LANDMARKS = 16;
constexpr double LANDMARK_TOLERANCE = 2;
constexpr double MIN_CORRELATION = 0.55;

cv::Ptr<cv::ORB> FeatureFinder(int aCount, int aLevels) {
    return cv::ORB::create(aCount, 1.25f, aLevels, FEATURE_PATCH, 0, 2, cv::ORB::HARRIS_SCORE, FEATURE_PATCH, 15);
}

/// The homography that most of the pairs agree on, if at least aMinimum do.
std::optional<MarkerModel::Placement> Fit(const std::vector<cv::Point2f>& aFrom, const std::vector<cv::Point2f>& aTo,
                                          double aTolerance, int aMinimum) {
    if (std::ssize(aFrom) < aMinimum)
        return std::nullopt;
    cv::Mat agreeing;
    const cv::Mat homography = cv::findHomography(aFrom, aTo, cv::RANSAC, aTolerance, agreeing, MAX_FIT_TRIALS);
    // The mask marks the pairs within the tolerance. A homography backed by too few of them counts
    // as none.
    if (homography.empty() || cv::countNonZero(agreeing) < aMinimum)
        return std::nullopt;
    return homography;
}

} // namespace

// A marker smaller than REFERENCE_SIDE keeps its own size. _Reference has to be ready before
// LearnView, which draws every view from it.
MarkerModel::MarkerModel(const QImage& aMarker, QSizeF aSize)
    : _Size(aSize), _Reference(ToGrey(aMarker, REFERENCE_SIDE)) {
    cv::GaussianBlur(_Reference, _Soft, {}, 1.2);
    // Corners stay 12 pixels apart, so they spread over the marker instead of crowding into its
    // busiest part.
    cv::goodFeaturesToTrack(_Soft, _Landmarks, LANDMARK_COUNT, 0.02, 12, cv::noArray(), 7);

    // Descriptors survive turning and scaling, but not the slant at which a floor is seen: learn slanted views too.
    LearnView(1, 0);
    // Half a turn of directions is enough, as squashing along an axis is the same from either end:
    // 4 directions give 0, 45, 90 and 135 degrees.
    for (const auto& [squash, directions] : {std::pair(0.62f, 4), {0.4f, 8}})
        for (int direction = 0; direction < directions; ++direction)
            LearnView(squash, 180.0f * float(direction) / float(directions));
}

// Turns the marker, squashes it vertically and stores the features found, with their positions
// mapped back to the unturned copy. Turning first is what lets one vertical squash stand for a
// slant in any direction.
void MarkerModel::LearnView(float aSquash, float aDegrees) {
    // The diagonal fits at any angle, and the margin keeps the marker's edge clear of the border
    // that yields no features. A 320 x 240 copy gives 400 + 50 = 450.
    const int side = int(std::hypot(_Reference.cols, _Reference.rows)) + 2 * FEATURE_PATCH;
    cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(_Reference.size()) / 2, aDegrees, 1);
    // Moves the marker's centre to the centre of the larger canvas: by (65, 105) in that example.
    turn.col(2) += cv::Mat(cv::Vec2d(side - _Reference.cols, side - _Reference.rows) / 2);

    cv::Mat view;
    cv::warpAffine(_Reference, view, turn, {side, side}, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::mean(_Reference));
    cv::resize(view, view, {}, 1, aSquash, cv::INTER_AREA);
    std::vector<cv::KeyPoint> features;
    cv::Mat descriptors;
    FeatureFinder(FEATURES_PER_VIEW, 4)->detectAndCompute(view, cv::noArray(), features, descriptors);

    cv::Matx23d turnBack;
    cv::invertAffineTransform(turn, turnBack);
    // Undo the steps in reverse: first the squash, then the turn.
    for (const cv::KeyPoint& feature : features)
        _FeaturePoints.emplace_back(cv::Point2d(turnBack * cv::Vec3d(feature.pt.x, feature.pt.y / aSquash, 1)));
    // Row i here must stay the descriptor of _FeaturePoints[i], since Detect looks points up by
    // row number.
    _FeatureDescriptors.push_back(descriptors);
}

std::optional<MarkerModel::Placement> MarkerModel::Detect(const cv::Mat& aPicture) const {
    if (std::min(aPicture.cols, aPicture.rows) < 4 * FEATURE_PATCH)
        return std::nullopt;
    std::vector<cv::KeyPoint> features;
    cv::Mat descriptors;
    FeatureFinder(FEATURES_PER_PICTURE, 5)->detectAndCompute(aPicture, cv::noArray(), features, descriptors);
    if (features.empty())
        return std::nullopt;

    std::vector<cv::DMatch> matches;
    // Gives each picture feature its nearest learnt descriptor, however far off that is, hence the
    // distance limit below.
    cv::BFMatcher(cv::NORM_HAMMING).match(descriptors, _FeatureDescriptors, matches);
    // Among the best few the share of right matches is high enough for a short fit.
    std::sort(matches.begin(), matches.end());
    matches.resize(std::min(matches.size(), MAX_MATCHES));
    std::vector<cv::Point2f> onMarker, inPicture;
    for (const cv::DMatch& match : matches) {
        if (match.distance <= MAX_FEATURE_DISTANCE) {
            onMarker.push_back(_FeaturePoints[match.trainIdx]);
            inPicture.push_back(features[match.queryIdx].pt);
        }
    }
    return Fit(onMarker, inPicture, MATCH_TOLERANCE, MIN_MATCHES);
}

// The second pass starts from a better guess, so the warped picture is less distorted and the flow
// shorter. The convexity test rejects folded outlines before the costlier comparison.
std::optional<MarkerModel::Placement> MarkerModel::Refine(const cv::Mat& aPicture, const Placement& aGuess) const {
    std::optional<Placement> placement = Align(aPicture, aGuess);
    if (placement)
        placement = Align(aPicture, *placement);
    return placement && cv::isContourConvex(Outline(*placement)) && Resembles(aPicture, *placement) ? placement
                                                                                                    : std::nullopt;
}

std::optional<MarkerModel::Placement> MarkerModel::Align(const cv::Mat& aPicture, const Placement& aGuess) const {
    auto [rectified, inView] = Rectify(aPicture, aGuess);
    std::vector<cv::Point2f> landmarks;
    // Landmarks that fall outside the picture would be followed in replicated border pixels.
    std::ranges::copy_if(_Landmarks, std::back_inserter(landmarks),
                         [mask = inView](cv::Point2f aPoint) { return mask.at<uchar>(aPoint); });
    if (std::ssize(landmarks) < MIN_LANDMARKS)
        return std::nullopt;

    // Optical flow compares brightness, so take the room's light out first.
    cv::Scalar mean, deviation, wantedMean, wantedDeviation;
    cv::meanStdDev(rectified, mean, deviation, inView);
    cv::meanStdDev(_Soft, wantedMean, wantedDeviation, inView);
    // The floor of 1 avoids dividing by zero on an even surface. With mean 80 and deviation 20
    // against a wanted 120 and 40, the gain is 2 and the offset -40, so 100 becomes 160.
    const double gain = wantedDeviation[0] / std::max(deviation[0], 1.0);
    rectified.convertTo(rectified, CV_8U, gain, wantedMean[0] - gain * mean[0]);

    std::vector<cv::Point2f> moved, from, to;
    std::vector<uchar> isFollowed;
    cv::calcOpticalFlowPyrLK(_Soft, rectified, landmarks, moved, isFollowed, cv::noArray(), {17, 17}, 3);
    for (std::size_t index = 0; index < landmarks.size(); ++index) {
        if (isFollowed[index]) {
            from.push_back(landmarks[index]);
            to.push_back(moved[index]);
        }
    }
    // At least a third has to agree: 40 of 120 landmarks, but never fewer than 16.
    const auto correction = Fit(from, to, LANDMARK_TOLERANCE, std::max(MIN_LANDMARKS, int(landmarks.size() / 3)));
    // The correction acts within the marker's pixels, so it applies first and the guess then
    // carries the result into the picture.
    return correction ? std::optional<Placement>(aGuess * *correction) : std::nullopt;
}

bool MarkerModel::Resembles(const cv::Mat& aPicture, const Placement& aPlacement) const {
    const auto [rectified, inView] = Rectify(aPicture, aPlacement);
    // The correlation ignores overall brightness and contrast, so no levelling is needed here.
    return cv::countNonZero(inView) > 0 && cv::computeECC(_Soft, rectified, inView) >= MIN_CORRELATION;
}

/// The picture as seen from straight above the marker, and the mask of what lies inside the picture.
std::pair<cv::Mat, cv::Mat> MarkerModel::Rectify(const cv::Mat& aPicture, const Placement& aPlacement) const {
    cv::Mat rectified, inView;
    // With the inverse flag the matrix is read as output to input, which is just what a placement
    // is.
    cv::warpPerspective(aPicture, rectified, aPlacement, _Reference.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                        cv::BORDER_REPLICATE);
    cv::warpPerspective(cv::Mat(aPicture.size(), CV_8U, cv::Scalar(255)), inView, aPlacement, _Reference.size(),
                        cv::INTER_NEAREST | cv::WARP_INVERSE_MAP);
    return {rectified, inView};
}

std::vector<cv::Point2f> MarkerModel::Outline(const Placement& aPlacement) const {
    // Whole coordinates are the centres of pixels.
    const float right = float(_Reference.cols) - 0.5f, bottom = float(_Reference.rows) - 0.5f;
    // The outer edges lie half a pixel beyond the centres: 320 columns run from -0.5 to 319.5.
    std::vector<cv::Point2f> outline{{-0.5f, -0.5f}, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}};
    cv::perspectiveTransform(outline, outline, aPlacement);
    return outline;
}

std::vector<cv::Point3f> MarkerModel::Corners() const {
    // The order matches Outline corner by corner, and y grows downwards as in the picture.
    const float x = float(_Size.width()) / 2, y = float(_Size.height()) / 2;
    return {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
}

} // namespace Orvex
