#pragma once

#include <QImage>

#include <opencv2/core.hpp>

class QVideoFrame;

namespace Orvex {

/// A camera frame as a picture; null if it cannot be read. Safe on any thread.
QImage ToPicture(QVideoFrame aFrame);

/// The brightness of a picture, scaled down to at most aMaxSide pixels a side.
cv::Mat ToGrey(const QImage& aPicture, int aMaxSide);

} // namespace Orvex
