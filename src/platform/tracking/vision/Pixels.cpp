/*
 * Turns camera frames into upright RGB pictures, and pictures into small grey matrices. Common
 * frame formats are decoded on the processor straight into the picture's memory, with a colour
 * correction where the frame asks for it; whatever that path cannot handle falls back to Qt's
 * conversion.
 */
#include "platform/tracking/vision/Pixels.h"

#include <QScopeGuard>
#include <QVideoFrame>

#include <opencv2/imgproc.hpp>

namespace Orvex {

namespace {

/// Shares the memory of a picture with four bytes a pixel.
cv::Mat PixelsOf(const QImage& aPicture) {
    // The matrix owns nothing, so the picture must outlive it. constBits does not detach either:
    // write through it only to a picture that shares its data with no other.
    return {aPicture.height(), aPicture.width(), CV_8UC4, const_cast<uchar*>(aPicture.constBits()),
            std::size_t(aPicture.bytesPerLine())};
}

// The frame must be mapped. Planes after the first hold chroma at half size: 320 x 240 for a 640 x
// 480 frame.
cv::Mat PlaneOf(QVideoFrame& aFrame, int aPlane, int aType) {
    const int shrink = aPlane == 0 ? 1 : 2;
    return {aFrame.height() / shrink, aFrame.width() / shrink, aType, aFrame.bits(aPlane),
            std::size_t(aFrame.bytesPerLine(aPlane))};
}

/// OpenCV decodes by the colour matrix of standard-definition video, whatever the frame says.
void CorrectToBT709(QImage& aPicture) {
    // Each row adds up to 1, so greys stay as they are, while a red of (200, 0, 0) becomes about
    // (217, 19, 0).
    static const cv::Matx44f CORRECTION(1.0864f, -0.0723f, -0.0141f, 0, 0.0965f, 0.8451f, 0.0584f, 0, -0.0141f,
                                        -0.0277f, 1.0418f, 0, 0, 0, 0, 1);
    cv::Mat pixels = PixelsOf(aPicture);
    cv::transform(pixels, pixels, CORRECTION);
}

// Qt's own conversion goes through the graphics device, where it would compete with drawing.
QImage ConvertCommonFormats(QVideoFrame& aFrame) {
    QImage picture(aFrame.size(), QImage::Format_RGBX8888);
    // Size and type already match what the conversions produce, so OpenCV writes into the picture
    // instead of allocating anew.
    cv::Mat target = PixelsOf(picture);
    switch (aFrame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUYV:
        cv::cvtColor(PlaneOf(aFrame, 0, CV_8UC2), target, cv::COLOR_YUV2RGBA_YUYV);
        return picture;
    case QVideoFrameFormat::Format_NV12:
        cv::cvtColorTwoPlane(PlaneOf(aFrame, 0, CV_8UC1), PlaneOf(aFrame, 1, CV_8UC2), target, cv::COLOR_YUV2RGBA_NV12);
        return picture;
    case QVideoFrameFormat::Format_YUV420P: {
        cv::Mat chroma;
        cv::merge(std::vector{PlaneOf(aFrame, 1, CV_8UC1), PlaneOf(aFrame, 2, CV_8UC1)}, chroma);
        // The two-plane conversion steps through both planes by the same number of bytes a row.
        cv::cvtColorTwoPlane(PlaneOf(aFrame, 0, CV_8UC1).clone(), chroma, target, cv::COLOR_YUV2RGBA_NV12);
        return picture;
    }
    case QVideoFrameFormat::Format_Jpeg:
        return QImage::fromData(aFrame.bits(0), aFrame.mappedBytes(0), "JPG");
    default:
        return {};
    }
}

} // namespace

QImage ToPicture(QVideoFrame aFrame) {
    QImage picture;
    // An odd side would not halve evenly for the chroma planes.
    if (aFrame.width() % 2 == 0 && aFrame.height() % 2 == 0 && aFrame.map(QVideoFrame::ReadOnly)) {
        // Unmaps at the end of this block, before toImage below may need the frame.
        const auto unmap = qScopeGuard([&] { aFrame.unmap(); });
        picture = ConvertCommonFormats(aFrame);
        // Decoded JPEGs come in another format and so skip the correction.
        if (picture.format() == QImage::Format_RGBX8888 &&
            aFrame.surfaceFormat().colorSpace() == QVideoFrameFormat::ColorSpace_BT709)
            CorrectToBT709(picture);
    }
    return picture.isNull() ? aFrame.toImage() : picture.transformed(QTransform().rotate(aFrame.rotationAngle()));
}

cv::Mat ToGrey(const QImage& aPicture, int aMaxSide) {
    const QImage picture = aPicture.convertToFormat(QImage::Format_RGBX8888);
    cv::Mat grey;
    cv::cvtColor(PixelsOf(picture), grey, cv::COLOR_RGBA2GRAY);
    if (std::max(grey.cols, grey.rows) > aMaxSide) {
        // A very thin picture could round to nothing: 5000 x 4 scales to 320 x 0, which becomes
        // 320 x 1.
        const QSize size = picture.size().scaled(aMaxSide, aMaxSide, Qt::KeepAspectRatio).expandedTo({1, 1});
        cv::resize(grey, grey, {size.width(), size.height()}, 0, 0, cv::INTER_AREA);
    }
    return grey;
}

} // namespace Orvex
