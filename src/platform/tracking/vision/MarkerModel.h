#pragma once

#include <QImage>

#include <opencv2/features2d.hpp>

#include <optional>

namespace Orvex {

/// What is known of a flat marker, and the two ways of looking for it in a grey picture. It does not change once it is
/// made, so threads may share it.
///
/// A placement is the homography from the pixels of the model's own small copy of the marker to those of the picture.
class MarkerModel {
public:
    using Placement = cv::Matx33d;

    /// aSize is the marker's size in scene units.
    MarkerModel(const QImage& aMarker, QSizeF aSize);

    /// Searches the whole picture by matching features. The answer is rough and may be wrong: Refine it.
    std::optional<Placement> Detect(const cv::Mat& aPicture) const;

    /// The exact placement near a guess; none if the marker is not there. It compares with the marker itself, never
    /// with an earlier picture, so errors do not add up.
    std::optional<Placement> Refine(const cv::Mat& aPicture, const Placement& aGuess) const;

    /// The marker's corners, clockwise from the top left: in the picture, and round its own centre in scene units.
    std::vector<cv::Point2f> Outline(const Placement& aPlacement) const;
    std::vector<cv::Point3f> Corners() const;

private:
    void LearnView(float aSquash, float aDegrees);
    std::optional<Placement> Align(const cv::Mat& aPicture, const Placement& aGuess) const;
    bool Resembles(const cv::Mat& aPicture, const Placement& aPlacement) const;
    std::pair<cv::Mat, cv::Mat> Rectify(const cv::Mat& aPicture, const Placement& aPlacement) const;

    QSizeF _Size;
    cv::Mat _Reference;
    cv::Mat _Soft;
    std::vector<cv::Point2f> _Landmarks;
    std::vector<cv::Point2f> _FeaturePoints;
    cv::Mat _FeatureDescriptors;
};

} // namespace Orvex
