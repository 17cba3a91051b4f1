#pragma once

#include <QImage>

#include <functional>

namespace Orvex::Sample {

inline constexpr int VIDEO_FRAME_RATE = 25;

/// Encodes a silent H.264 video with ffmpeg. `aFrameAt` gives the picture of a moment in seconds. Throws on failure.
void WriteVideo(const QString& aFile, QSize aSize, double aSeconds, const std::function<QImage(double)>& aFrameAt);

} // namespace Orvex::Sample
