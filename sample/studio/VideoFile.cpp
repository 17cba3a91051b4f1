/*
 * Pipes raw frames into an ffmpeg process, one at a time, and waits until it has written the file.
 */
#include "sample/studio/VideoFile.h"

#include <QProcess>

namespace Orvex::Sample {

void WriteVideo(const QString& aFile, QSize aSize, double aSeconds, const std::function<QImage(double)>& aFrameAt) {
    // With more threads or with the macroblock tree, the same pictures do not always give the same file.
    const QString arguments =
        QString("-y -loglevel error -f rawvideo -pixel_format bgr0 -video_size %1x%2 -framerate %3 -i - "
                "-c:v libx264 -preset veryfast -crf 21 -aq-mode 3 -threads 1 -mbtree 0 -pix_fmt yuv420p "
                "-sws_flags accurate_rnd -vf scale=out_color_matrix=bt709 -colorspace bt709 -movflags +faststart")
            .arg(aSize.width())
            .arg(aSize.height())
            .arg(VIDEO_FRAME_RATE);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The file name is added after the split, so a path with spaces stays one argument.
    ffmpeg.start("ffmpeg", arguments.split(' ') << aFile);
    if (!ffmpeg.waitForStarted())
        throw std::runtime_error("Cannot run ffmpeg");

    // A length of 2.4 seconds gives frames 0 to 59. If ffmpeg stops early the loop ends, and the
    // exit code below reports it.
    for (int frame = 0; frame < aSeconds * VIDEO_FRAME_RATE && ffmpeg.state() == QProcess::Running; ++frame) {
        // Four bytes a pixel leave no padding between rows, so the whole buffer is one frame as
        // ffmpeg expects it. The picture must measure exactly `aSize`.
        const QImage picture = aFrameAt(double(frame) / VIDEO_FRAME_RATE).convertToFormat(QImage::Format_RGB32);
        ffmpeg.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        // Waits for the pipe to take the frame, or frames would pile up in memory faster than they
        // are encoded.
        while (ffmpeg.bytesToWrite() > 0 && ffmpeg.waitForBytesWritten(-1)) {
        }
    }
    // The end of the input tells ffmpeg to finish the file; without it the wait below would not
    // end.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(-1);
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg could not write " + aFile.toStdString());
}

} // namespace Orvex::Sample
